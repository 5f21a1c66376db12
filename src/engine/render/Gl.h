#pragma once

#include <GLES3/gl3.h>

namespace Tavelorin {

/// Compiles and links a shader program from sources without a version line. Throws with the driver's message.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource);

} // namespace Tavelorin
