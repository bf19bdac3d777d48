// The float trigonometry has one definition in every program (src/engine/libm), which the name
// resolves to for the shared libraries as well, so Bullet rounds as the engine does.
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(FloatFunctions, EveryCallerResolvesToTheEnginesDefinitions) {
  void* libm = dlopen("libm.so.6", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(libm, nullptr);
  // Looked up by name only: naming them in code would link them in by itself.
  for (const char* name : {"sinf", "cosf", "sincosf", "asinf", "acosf", "atanf", "atan2f"}) {
    void* found = dlsym(RTLD_DEFAULT, name);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_NE(found, dlsym(libm, name)) << name << " is the C library's";
  }
  dlclose(libm);
}

}  // namespace
