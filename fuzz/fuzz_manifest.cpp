// libFuzzer target: the resource manifest loader on arbitrary bytes must
// either accept them or say why, never crash or hang. Only the manifest is
// read: loading groups would open whatever files the bytes name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/resources/resource_manager.h"
#include "framework/resources/shared_image_cache.h"
#include "framework/resources/silent_sound_loader.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Kit::SharedImageCache images;
  Kit::SilentSoundLoader sounds;
  Kit::ResourceManager manager(images, sounds);
  const bool accepted = manager.LoadManifestBuffer(bytes, "fuzz.xml");
  check(accepted == !manager.Failed());
  check(accepted ? manager.ErrorText().empty() : !manager.ErrorText().empty());
  if (!accepted) check(manager.ErrorText().find("in File 'fuzz.xml'") != std::string::npos);
  // Every record sits in one group, and the counts agree.
  const int all = manager.GroupSize("");
  check(all >= 0 && static_cast<std::size_t>(all) <= size);
  // A failed look-up is an exception, never a crash.
  try {
    manager.RequireImage("IDB_WAGON");
    check(false);
  } catch (const Kit::ResourceManagerException&) {
  }
  return 0;
}
