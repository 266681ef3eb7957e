#include "core/dormant/EncryptHelper.h"

#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/ServiceSettings.h"
#include "engine/core/AtomicFile.h"
#include "engine/testing/TestBed.h"

namespace {

struct Profile {
  std::string name;
  int level = 0;
  std::vector<int> heroes;
  friend bool operator==(const Profile&, const Profile&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Profile, name, level, heroes)

struct Empty {
  friend bool operator==(const Empty&, const Empty&) = default;
};
void to_json(nlohmann::json& j, const Empty&) { j = nlohmann::json::object(); }
void from_json(const nlohmann::json& j, Empty&) {
  if (!j.is_object()) throw std::invalid_argument("not an object");
}

const char* kKey = "0123456789abcdefghijklmnopqrstuv";

class EncryptHelperStore : public ::testing::Test {
 protected:
  void SetUp() override { ServiceSettings::Set("dormant.encryptKey", kKey); }
  void TearDown() override { ServiceSettings::Reload(); }
  std::string File(const char* name) const { return (bed_.dataPath() / name).string(); }
  engine::testing::TestBed bed_;
};

TEST_F(EncryptHelperStore, ObjectsSurviveTheWayOutAndBack) {
  Profile saved{"Ayla", 12, {3, 5, 8}};
  EncryptHelper::SetData(File("profile"), saved);
  auto text = engine::ReadWholeFile(File("profile"));
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->find('\n'), std::string::npos);
  EXPECT_EQ(text->find("Ayla"), std::string::npos);
  EXPECT_EQ(EncryptHelper::GetData<Profile>(File("profile")), saved);
}

TEST_F(EncryptHelperStore, AnEmptyObjectIsOneBlock) {
  EncryptHelper::SetData(File("empty"), Empty{});
  EXPECT_EQ(engine::ReadWholeFile(File("empty"))->size(), 24u);
  EXPECT_EQ(EncryptHelper::GetData<Empty>(File("empty")), Empty{});
}

TEST_F(EncryptHelperStore, KeepsTheStoredFormat) {
  // AES-128-ECB, PKCS#7, Base64: the first test vector of FIPS-197 padded with a full block.
  std::string key("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f", 16);
  std::string plain("\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff", 16);
  std::string cipher = EncryptHelper::RijndaelEncrypt(plain, key);
  EXPECT_EQ(cipher.substr(0, 21), "acTg2Gp7BDDYzbeAcLTFW");  // 69c4e0d86a7b0430d8cdb78070b4c55a
  EXPECT_EQ(cipher.size(), 44u);
  EXPECT_EQ(EncryptHelper::RijndaelDecrypt(cipher, key), plain);
}

TEST_F(EncryptHelperStore, RefusesAWrongKeyAndDamagedFiles) {
  EncryptHelper::SetData(File("profile"), Profile{"Ayla", 1, {}});
  ServiceSettings::Set("dormant.encryptKey", "vutsrqponmlkjihgfedcba9876543210");
  EXPECT_ANY_THROW(EncryptHelper::GetData<Profile>(File("profile")));

  ServiceSettings::Set("dormant.encryptKey", kKey);
  EncryptHelper::CreateFile(File("plain"), "{\"name\":\"x\"}");
  EXPECT_ANY_THROW(EncryptHelper::GetData<Profile>(File("plain")));
  EXPECT_ANY_THROW(EncryptHelper::GetData<Profile>(File("missing")));

  EncryptHelper::SetData(File("other"), std::vector<int>{1, 2});
  EXPECT_ANY_THROW(EncryptHelper::GetData<Profile>(File("other")));
}

TEST_F(EncryptHelperStore, WithoutAKeySettingNothingIsWritten) {
  ServiceSettings::Set("dormant.encryptKey", "");
  EXPECT_THROW(EncryptHelper::SetData(File("profile"), Profile{}), std::invalid_argument);
  EXPECT_FALSE(EncryptHelper::IsFileExists(File("profile")));
  EXPECT_THROW(EncryptHelper::RijndaelEncrypt("x", "short"), std::invalid_argument);
}

TEST_F(EncryptHelperStore, PlainFileAndFolderOperations) {
  std::string folder = File("a/b");
  EXPECT_FALSE(EncryptHelper::IsDirectoryExists(folder));
  EncryptHelper::CreateDirectory(folder);
  EncryptHelper::CreateDirectory(folder);
  EXPECT_TRUE(EncryptHelper::IsDirectoryExists(folder));
  EXPECT_FALSE(EncryptHelper::IsFileExists(folder));
  EncryptHelper::CreateFile(folder + "/note", "hi");
  EXPECT_TRUE(EncryptHelper::IsFileExists(folder + "/note"));
  EXPECT_EQ(*engine::ReadWholeFile(folder + "/note"), "hi");
}

}  // namespace
