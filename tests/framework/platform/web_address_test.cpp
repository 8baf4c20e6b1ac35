// Which web addresses may be handed to the browser. Nothing is launched here:
// only refused addresses reach OpenWebAddress.
#include "framework/platform/web_address.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
  EXPECT_TRUE(IsOpenableWebAddress("http://example.com"));
  EXPECT_TRUE(IsOpenableWebAddress("https://example.com/path?q=1&r=%20"));
  EXPECT_TRUE(IsOpenableWebAddress("HTTPS://Example.com"));
  const char* refused[] = {
      "",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "ftp://example.com",
      "example.com",
      "http://",
      "http:///etc/passwd",
      "https://exa mple.com",
      "https://example.com/\nsecond line",
      "-https://example.com",
      " https://example.com",
  };
  for (const char* address : refused) EXPECT_FALSE(IsOpenableWebAddress(address)) << address;
}

TEST(WebAddress, RefusedAddressesAreNotOpened) {
  EXPECT_FALSE(OpenWebAddress("file:///etc/passwd"));
  EXPECT_FALSE(OpenWebAddress("mailto:someone@example.com"));
  EXPECT_FALSE(OpenWebAddress("https://a b"));
}

}  // namespace
}  // namespace Kit
