#include "engine/storage/Json.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Tavelorin {
namespace {

enum class Suit { Bamboo, Dots, Wind };

struct Piece {
    Suit suit = Suit::Bamboo;
    float weight = 0.1f;

    void Fields(JsonFields& field) {
        field("suit", suit);
        field("weight", weight);
    }
};

struct Save {
    std::string name;
    int64_t ticks = 0;
    bool done = false;
    int level = 1;
    std::optional<int> bonus;
    std::vector<Piece> hand;
    std::vector<std::optional<Piece>> slots;

    void Fields(JsonFields& field) {
        field("name", name);
        field("ticks", ticks);
        field("done", done);
        field("level", level);
        field("bonus", bonus);
        field("hand", hand);
        field("slots", slots);
    }
};

TEST(Json, ARecordComesBackDigitForDigitInItsOwnOrder) {
    const std::string text = R"({"name":"я \"[\\","ticks":639123456789012345,"done":true,"level":-3,"bonus":0,)"
                             R"("hand":[{"suit":2,"weight":0.1}],"slots":[null,{"suit":1,"weight":2.5}]})";
    EXPECT_EQ(ToJson(ParseJson<Save>(text).Record.value()), text);
}

TEST(Json, MissingMembersKeepTheirDefaultsAndNullElementsAreDropped) {
    const auto save = ParseJson<Save>(R"({"unknown":[{}],"level":null,"ticks":4.0,"hand":[null,{},null]})");
    EXPECT_EQ(ToJson(save.Record.value()),
              R"({"name":"","ticks":4,"done":false,"level":1,"hand":[{"suit":0,"weight":0.1}],"slots":[]})");
}

TEST(Json, AnEmptyTextIsNoRecordAndNoError) {
    for (const char* text : {"", " \n", "null"}) {
        const auto save = ParseJson<Save>(text);
        EXPECT_FALSE(save) << text;
        EXPECT_EQ(save.Error, "") << text;
    }
}

TEST(Json, HostileTextsGiveAnErrorThatDoesNotQuoteThem) {
    const std::string deep = R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text : std::initializer_list<std::string>{
             "<html>secret", "[]", "7", R"({"name":"secret)", R"({"name":7})", R"({"level":"secret"})", R"({"done":1})",
             R"({"level":2147483648})", R"({"level":-2147483649})", R"({"level":1.5})", R"({"ticks":1e19})",
             R"({"ticks":9223372036854775808})", R"({"hand":{}})", R"({"hand":[7]})", R"({"hand":[{"weight":1e39}]})",
             "{\"name\":\"\xff\"}", "{} {}", deep}) {
        const auto save = ParseJson<Save>(text);
        EXPECT_FALSE(save) << text.substr(0, 40);
        EXPECT_NE(save.Error, "") << text.substr(0, 40);
        EXPECT_EQ(save.Error.find("secret"), std::string::npos);
    }
}

TEST(Json, AForgivingReadKeepsWhatFitsAndListsTheRest) {
    std::vector<JsonSkip> skipped;
    const auto save = ParseJsonForgiving<Save>(R"({"name":7,"ticks":5,"done":1,"level":2147483648,)"
                                               R"("hand":[{"suit":"Wind"},{"suit":2,"weight":1e39}],"slots":{}})",
                                               skipped);
    ASSERT_TRUE(save);
    EXPECT_EQ(ToJson(*save), R"({"name":"","ticks":5,"done":false,"level":1,)"
                             R"("hand":[{"suit":0,"weight":0.1},{"suit":2,"weight":0.1}],"slots":[]})");

    std::vector<std::pair<std::string, bool>> listed;
    for (const JsonSkip& skip : skipped) listed.emplace_back(skip.Member, skip.Mistyped);
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, bool>>{{"name", true},
                                                                 {"done", true},
                                                                 {"level", true},
                                                                 {"bonus", false},
                                                                 {"hand[0].suit", true},
                                                                 {"hand[0].weight", false},
                                                                 {"hand[1].weight", true},
                                                                 {"slots", true}}));

    for (const char* text : {"[]", "7", R"({"name":"x")"})
        EXPECT_FALSE(ParseJsonForgiving<Save>(text, skipped)) << text;
}

TEST(Json, WhateverIsWrittenCanBeRead) {
    const Save save{.name = "cut \xd1", .hand = {{Suit::Dots, NAN}}};
    EXPECT_TRUE(ParseJson<Save>(ToJson(save, JsonStyle::Indented)));
}

} // namespace
} // namespace Tavelorin
