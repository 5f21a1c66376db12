/*
 * Builds a program from a vertex and a fragment source, checking only the link, since a stage that
 * failed to compile makes that fail too.
 */
#include "engine/render/Gl.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Tavelorin {

GLuint BuildProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    char message[512] = "";
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, vertexSource), {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(stage);
        const char* pieces[] = {"#version 300 es\nprecision highp float;\n", source};
        glShaderSource(shader, 2, pieces, nullptr);
        glCompileShader(shader);
        if (!message[0]) glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        glAttachShader(program, shader);
        // While attached, a shader is only marked for deletion, so it can still be linked and goes
        // when the program does.
        glDeleteShader(shader);
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(std::string("A shader could not be built: ") + message);
    return program;
}

} // namespace Tavelorin
