#pragma once

#include <map>

#include "engine/render/gl/gpu_resources.h"
#include "engine/render/render_queue.h"

namespace engine {

// What the alpha channel of a camera's target means.
enum class AlphaUse {
  Glow,   // How much the pixel blooms.
  Cover,  // How much it hides of what the texture is later laid over.
};

// Draws what a camera has gathered into the bound framebuffer, in two parts: what is solid, and then its sky and what
// is see-through. Cameras stacked on one picture draw the solid parts of the front ones first, so that what they hide
// behind them is never shaded.
class WorldPass {
 public:
  explicit WorldPass(GpuResources& resources);

  // Begins to work out the clouds that the shaders' `Clouds` reads, on another thread, for the next pass that is made.
  // Only the main thread calls it.
  static void StartClouds();

  void Draw(const RenderQueue& queue, const Viewpoint& viewpoint, AlphaUse alpha) {
    DrawSolid(queue, viewpoint, alpha);
    DrawRest(queue, viewpoint, alpha);
  }
  void DrawSolid(const RenderQueue& queue, const Viewpoint& viewpoint, AlphaUse alpha);
  // The sky comes after all that is solid, so that it is computed only where it shows.
  void DrawRest(const RenderQueue& queue, const Viewpoint& viewpoint, AlphaUse alpha);
  // Makes the variant with the lights of each shader drawn so far that reads them, ahead of a light that is coming.
  void PrepareLights();
  // Makes the programs that drawing the queue from the viewpoint needs, ahead of drawing it.
  void MakePrograms(const RenderQueue& queue, const Viewpoint& viewpoint);
  // After each frame drawn. The first frame of another scene lets go of the programs that it didn't use, as the menu's
  // after a run: a scene needs few of the last one's, and each that the rasteriser keeps holds a megabyte or two. The
  // next scene that uses them makes them again in its first frames, as the first one did. How many it let go of.
  int AfterFrame(bool firstOfScene);

 private:
  // A material's shader, set into the frame that all surfaces share.
  struct Shader {
    struct Property {
      ShaderName name;
      GLint location;
      GLenum type;
    };

    Shader(std::string_view name, const std::string& source);

    gl::Program program;
    std::string name;
    // Whether it calls `Lit`, so that a variant that adds the nearest lights is needed while there are any.
    bool readsLights = false;
    bool usedThisFrame = true;
    GLint fogShare = program.Uniform("fogShare"), textureTransform = program.Uniform("textureTransform");
    std::vector<Property> properties;
  };
  enum class Use { Opaque, Transparent, Additive, Sky };
  static Use UseOf(Blend blend) {
    return blend == Blend::Opaque ? Use::Opaque : blend == Blend::Additive ? Use::Additive : Use::Transparent;
  }
  // The shader's name; whether there is a texture; whether it adds the nearest lights.
  using ShaderKey = std::tuple<uint64_t, Use, bool, bool>;

  // Sends the camera's frame and its queue's instances and quads.
  void Prepare(const RenderQueue& queue, const Viewpoint& viewpoint, AlphaUse alpha);
  void UploadViewpoint(const Viewpoint& viewpoint, AlphaUse alpha);
  void DrawCall(const RenderQueue::Call& call, AlphaUse alpha);
  void DrawMadeByShader(const Mesh& mesh, size_t instances);
  void DrawSky(const Material& sky);
  // False if the shader is missing or broken, which is logged once.
  bool Apply(const Material& material, Use use);
  // The variant that draws the material now: with the nearest lights if it reads them and there are any.
  Shader* Variant(const Material& material, Use use, bool pointLights);
  // Null if it is missing or broken.
  Shader* Find(const Material& material, Use use, bool withLights);
  Shader* Find(const std::string& name, const ShaderKey& key);
  std::unique_ptr<Shader> Compile(const std::string& name, const ShaderKey& key) const;

  // A rasteriser that works in tiles starts on what it has been given only once that is flushed, and while it works
  // this thread can prepare the next batch. Counts the triangles since the last flush.
  size_t _unflushedTriangles = 0;
  // Whether the camera has lights near enough to count. Most frames have none, and a loop over none still costs a
  // rasteriser that runs every branch as much as a loop over one light: those frames are drawn by shaders without it.
  bool _pointLights = false;

  GpuResources& _resources;
  gl::Buffer _viewpoint, _instances;
  gl::Geometry _quads;
  gl::Image _noise;
  std::map<ShaderKey, std::unique_ptr<Shader>> _shaders;
};

}  // namespace engine
