#pragma once

#include "social/friends/FriendRecords.h"

/// The friends panel's lists as rich text, with every name escaped.
namespace Tavelorin::DadaradAdid::FriendTexts {

std::string Requests(const std::vector<IncomingFriendRequest>& incoming,
                     const std::vector<OutgoingFriendRequest>& outgoing);
/// Those who are online come first.
std::string Friends(const std::vector<FriendUser>& friends);
/// The first few, on one line.
std::string SearchResults(const std::vector<FriendUser>& users);

} // namespace Tavelorin::DadaradAdid::FriendTexts
