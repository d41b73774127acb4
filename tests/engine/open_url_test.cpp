// Only plain web addresses are handed to the system.
#include "engine/core/open_url.h"

#include <gtest/gtest.h>

TEST(OpenUrl, AcceptsOnlyPlainWebAddresses) {
    EXPECT_TRUE(engine::IsWebAddress("https://example.com/app?id=1"));
    EXPECT_TRUE(engine::IsWebAddress("http://example.com"));
    // Each entry breaks a rule of its own: a scheme with no host after it, a space or line break
    // inside the address, or another scheme.
    for (const char* bad : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "https://x.com/a b",
                            "https://x.com/\n; rm -rf ~", "market://details?id=x", "ftp://x.com"})
        EXPECT_FALSE(engine::IsWebAddress(bad)) << bad;
}
