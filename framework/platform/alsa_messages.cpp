#include "framework/platform/alsa_messages.h"

#include <dlfcn.h>

namespace Kit {
namespace {

// ALSA's snd_lib_error_handler_t and snd_lib_error_set_handler, declared here
// so the game needs no ALSA headers: SDL loads the library at run time too.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void Discard(const char*, int, const char*, int, const char*, ...) {}

SetErrorHandler Setter(void* library) {
  return library != nullptr ? reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")) : nullptr;
}

}  // namespace

AlsaMessagesOff::AlsaMessagesOff() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL)) {
  if (const SetErrorHandler set = Setter(library_)) set(&Discard);
}

AlsaMessagesOff::~AlsaMessagesOff() {
  if (library_ == nullptr) return;
  if (const SetErrorHandler set = Setter(library_)) set(nullptr);
  dlclose(library_);
}

}  // namespace Kit
