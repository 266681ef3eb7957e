/*
 * Checks that a finished copy out of the package folder is announced to a game object by a
 * platform message, which arrives with the next engine step and not inside the call. A small
 * receiver component records what it is sent.
 */
#include "sdk/AndroidPackage.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AtomicFile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestBed.h"
#include "sdk/PlatformMessage.h"

namespace {

// Keeps each message as "method|data", so one comparison covers both parts and the order.
class Receiver : public engine::Behaviour, public sdk::PlatformMessageTarget {
 public:
  std::vector<std::string> messages;
  void OnPlatformMessage(const std::string& method, const std::string& data) override {
    messages.push_back(method + "|" + data);
  }
};

TEST(AndroidPackage, CopiesTheArchiveThenMessagesAppMainNextFrame) {
  engine::testing::TestBed bed;
  auto* receiver = engine::GameObject::Create("AppMain")->AddComponent<Receiver>();
  std::filesystem::path package = bed.dataPath() / "package";
  std::filesystem::create_directories(package);
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // it is copied.
  std::ofstream(package / "Resource.zip", std::ios::binary) << "zip bytes";
  sdk::AndroidPackage::SetPackageFolder(package);

  std::string dest = (bed.dataPath() / "Resource.zip").string();
  EXPECT_TRUE(sdk::AndroidPackage::copyFile("Resource.zip", dest));
  EXPECT_EQ(*engine::ReadWholeFile(dest), "zip bytes");
  EXPECT_FLOAT_EQ(sdk::AndroidPackage::GetPercent(), 1.0f);
  EXPECT_TRUE(receiver->messages.empty());
  bed.step();
  EXPECT_EQ(receiver->messages, (std::vector<std::string>{"startUnZip|"}));

  // An absent file, a name that climbs out of the folder and a destination without its directory
  // all return false and send no message.
  EXPECT_FALSE(sdk::AndroidPackage::copyFile("Missing.zip", dest));
  EXPECT_FALSE(sdk::AndroidPackage::copyFile("../Resource.zip", dest));
  EXPECT_FALSE(sdk::AndroidPackage::copyFile("Resource.zip", (bed.dataPath() / "no/dir/x").string()));
  bed.step();
  EXPECT_EQ(receiver->messages.size(), 1u);
  // The folder is static and outlives this test, so it is set back for later ones.
  sdk::AndroidPackage::SetPackageFolder("assets");
}

TEST(PlatformMessage, AMessageForAMissingObjectIsDropped) {
  engine::testing::TestBed bed;
  sdk::SendPlatformMessage("Nobody", "startUnZip", "");
  bed.step();
  EXPECT_TRUE(bed.log().Contains("platform message startUnZip dropped: no object Nobody"));
}

}  // namespace
