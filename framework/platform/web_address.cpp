// Web addresses: the check and the xdg-open launch.
#include "framework/platform/web_address.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "framework/platform/debug_output.h"

// Passed to posix_spawnp so xdg-open inherits the program's environment.
extern char** environ;

namespace Kit {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // Each char goes through unsigned char because tolower on a negative value is
           // undefined.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool IsOpenableWebAddress(std::string_view address) {
  std::string_view rest;
  if (StartsWithIgnoringCase(address, "http://")) {
    rest = address.substr(7);
  } else if (StartsWithIgnoringCase(address, "https://")) {
    rest = address.substr(8);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;  // no host
  // The whole address, scheme included, is checked: any space, control byte or DEL refuses it,
  // while bytes above 0x7F pass.
  return std::none_of(address.begin(), address.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
}

bool OpenWebAddress(std::string_view address) {
  if (!IsOpenableWebAddress(address)) {
    DebugOutput("refused to open web address: " + std::string(address));
    return false;
  }
  std::string program = "xdg-open";
  std::string argument(address);
  // argv needs mutable char pointers; both strings live until posix_spawnp returns.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp searches PATH and returns an error number instead of setting errno.
  const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    DebugOutput("cannot start xdg-open: " + std::string(std::strerror(error)));
    return false;
  }
  // Collect the child's exit so it does not stay behind as a zombie.
  std::thread([child] {
    int status = 0;
    // Waits again only when interrupted by a signal; the true returned below means xdg-open
    // started, not that it succeeded.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace Kit
