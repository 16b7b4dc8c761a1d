// The yardstick of bench_launch: the least that a program can do to draw with OpenGL ES 2. It draws one triangle and
// waits to be ended.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Corners in clip space, two floats each. The long edge from (3, -1) to (-1, 3) passes through (1,
// 1), so one triangle covers the whole square from -1 to 1 and lights every pixel, the middle of
// the window included.
constexpr std::array<float, 6> kTriangleOverAll{-1, -1, 3, -1, -1, 3};

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void drawTriangle() {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, "attribute vec4 place; void main() { gl_Position = place; }");
    attach(program, GL_FRAGMENT_SHADER, "void main() { gl_FragColor = vec4(1.0); }");
    // A binding takes effect when the program is linked, so this must precede glLinkProgram. It
    // lets the calls below use index 0 without looking it up.
    glBindAttribLocation(program, 0, "place");
    glLinkProgram(program);
    glUseProgram(program);
    glEnableVertexAttribArray(0);
    // With no buffer bound, GL reads the array from this address at the draw call. Each corner
    // gives x and y; GL fills in z = 0 and w = 1.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kTriangleOverAll.data());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("bare_window", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        SDL_Log("%s", SDL_GetError());
        return EXIT_FAILURE;
    }
    drawTriangle();
    SDL_GL_SwapWindow(window);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
}
