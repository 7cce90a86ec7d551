/*
 * Turns draw lists into OpenGL ES 3 calls. The constructor leaves a vertex array, its two buffers
 * and the blending set up, and ResetAtlas leaves the atlas bound; Upload and Draw rely on this
 * state without setting it again. ResetAtlas therefore comes before the first Upload or textured
 * run. DrawToWindow and DrawToBitmap share Draw and differ in the framebuffer that is bound
 * meanwhile.
 */
#include "engine/render/gpu/gpu.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/render/art/art_file.h"

namespace engine {
namespace {

// Pixels become clip coordinates: on a target 800 wide, x = 600 gives 600 / 800 * 2 - 1 = 0.5. The
// page byte arrives scaled to 0..1, so times 255 it is the page number again, and flat keeps it
// from being interpolated.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 targetSize;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inLift;
out vec2 uv;
out vec4 color;
flat out vec4 lift;
void main() {
  uv = inUv;
  color = inColor;
  lift = vec4(inLift.rgb, inLift.a * 255.0);
  gl_Position = vec4(inPosition / targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The bias leans towards the larger mipmap level, which keeps eyes and thin ropes crisp.
constexpr const char* kTexturedShader = R"(#version 300 es
precision highp float;
uniform lowp sampler2DArray atlas;
in vec2 uv;
in vec4 color;
flat in vec4 lift;
out vec4 result;
void main() {
  vec4 texel = texture(atlas, vec3(uv, lift.a), -0.4);
  result = texel * color + vec4(lift.rgb * (texel.a * color.a), 0.0);
})";

// The same sum as the textured shader with an opaque white texel, so the atlas is not read.
constexpr const char* kFlatShader = R"(#version 300 es
precision highp float;
in vec4 color;
flat in vec4 lift;
out vec4 result;
void main() { result = color + vec4(lift.rgb * color.a, 0.0); })";

// Adds the length of its own life to a total.
class Stopwatch {
 public:
  explicit Stopwatch(Milliseconds& total) : _total(total) {}
  ~Stopwatch() { _total += WorkTime() - _start; }

 private:
  Milliseconds& _total;
  Milliseconds _start = WorkTime();
};

// The shader object is deleted once the programs that it is attached to are.
class Shader {
 public:
  // A failed compile is not noticed here; it makes the link in MakeProgram fail, which throws.
  Shader(GLenum kind, const char* source) : _shader(glCreateShader(kind)) {
    glShaderSource(_shader, 1, &source, nullptr);
    glCompileShader(_shader);
  }
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;
  ~Shader() { glDeleteShader(_shader); }

  void AttachTo(GLuint program) const { glAttachShader(program, _shader); }

 private:
  GLuint _shader;
};

GLuint MakeProgram(const Shader& vertexShader, const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  vertexShader.AttachTo(program);
  // This temporary ends before the link, but GL only marks an attached shader for deletion, so the
  // program can still use it.
  Shader(GL_FRAGMENT_SHADER, fragmentShader).AttachTo(program);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  std::array<char, 256> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  throw std::runtime_error(std::string("the graphics driver cannot build the shaders: ") + reason.data());
}

void DescribeAttribute(GLuint index, GLint size, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  // Bytes are normalized, so 255 reaches the shader as 1.0, while floats pass unchanged. The call
  // also records the buffer now bound to GL_ARRAY_BUFFER, which must be the vertex buffer.
  glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

template <typename T>
void FillBuffer(GLenum target, const std::vector<T>& values) {
  // Replaces the whole storage, so a list of any length fits and the driver need not wait for
  // draws that still read the old contents.
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STREAM_DRAW);
}

}  // namespace

Gpu::Gpu() {
  const Shader vertexShader(GL_VERTEX_SHADER, kVertexShader);
  for (const auto& [program, fragmentShader] : {std::pair{&_textured, kTexturedShader}, {&_flat, kFlatShader}}) {
    program->id = MakeProgram(vertexShader, fragmentShader);
    program->targetSize = glGetUniformLocation(program->id, "targetSize");
  }
  GLuint vertexArray = 0;
  glGenVertexArrays(1, &vertexArray);
  // Has to be bound before the index buffer and the attributes, since it is the vertex array that
  // remembers them.
  glBindVertexArray(vertexArray);
  std::array<GLuint, 2> buffers{};
  glGenBuffers(buffers.size(), buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, lift));
  glEnable(GL_BLEND);
  // Colours are premultiplied, so the source is added as it is and only the picture behind is
  // scaled by 1 - alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Gpu::ResetAtlas(int pages) {
  const Stopwatch stopwatch(_driverTime);
  // Storage made by glTexStorage3D cannot be resized, so a new texture takes its place. On the
  // first call the name is 0, which GL ignores.
  glDeleteTextures(1, &_atlas);
  glGenTextures(1, &_atlas);
  glBindTexture(GL_TEXTURE_2D_ARRAY, _atlas);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, art::kMipLevels, GL_RGBA8, art::kPageSide, art::kPageSide, pages);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Gpu::Upload(const AtlasSlot& slot, std::span<const uint32_t> mipChain) {
  const Stopwatch stopwatch(_driverTime);
  for (int level = 0; level < art::kMipLevels; ++level) {
    const int width = slot.width >> level;
    const int height = slot.height >> level;
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, slot.x >> level, slot.y >> level, slot.page, width, height, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, mipChain.data());
    // The levels lie one after another, largest first: a slot of 64 by 32 takes 2048 pixels, then
    // 512 for the next level. The chain must hold all the levels, and the slot's corner and size
    // should divide evenly at each, or the shifts round them down.
    mipChain = mipChain.subspan(static_cast<size_t>(width) * height);
  }
}

void Gpu::DrawToWindow(const DrawList& list) {
  const Stopwatch stopwatch(_driverTime);
  Draw(list);
}

Bitmap Gpu::DrawToBitmap(const DrawList& list) {
  const Stopwatch stopwatch(_driverTime);
  GLuint storage = 0;
  glGenRenderbuffers(1, &storage);
  glBindRenderbuffer(GL_RENDERBUFFER, storage);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, list.size.x, list.size.y);
  GLuint target = 0;
  glGenFramebuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);

  Draw(list);
  Bitmap picture(list.size.x, list.size.y);
  // Waits for the drawing to finish and stores the bottom row first.
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

  // Deleting the bound framebuffer brings back the default one, so the next DrawToWindow reaches
  // the window again.
  glDeleteFramebuffers(1, &target);
  glDeleteRenderbuffers(1, &storage);
  return picture;
}

void Gpu::Finish() {
  const Stopwatch stopwatch(_driverTime);
  glFinish();
}

// Takes no time itself: its callers hold the stopwatch, and a second one would count the same span
// twice.
void Gpu::Draw(const DrawList& list) {
  glViewport(0, 0, list.size.x, list.size.y);
  // The scissor test also limits glClear, and the previous Draw left it on with its last run's
  // box.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(list.background.r, list.background.g, list.background.b, list.background.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);

  FillBuffer(GL_ARRAY_BUFFER, list.vertices);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.indices);
  for (size_t i = 0; i < list.runs.size(); ++i) {
    const DrawList::Run& run = list.runs[i];
    const Program& program = run.textured ? _textured : _flat;
    glUseProgram(program.id);
    glUniform2f(program.targetSize, static_cast<float>(list.size.x), static_cast<float>(list.size.y));
    glScissor(run.scissor.x, run.scissor.y, run.scissor.z, run.scissor.w);
    // The offset is in bytes: with runs from 0 and 6 in a list of 18 indices, the second draws 12
    // indices from byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.EndOfRun(i) - run.firstIndex), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(run.firstIndex * sizeof(uint32_t)));
  }
}

}  // namespace engine
