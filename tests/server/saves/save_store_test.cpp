#include <atomic>

#include "engine/core/text.h"
#include "engine/system/files.h"
#include "server/saves/database_service.h"
#include "server/saves/encryption_service.h"
#include "server/saves/save_helper.h"
#include "support/engine_test.h"

namespace server {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::array kFiles{SaveFile::Player, SaveFile::Inventory, SaveFile::State, SaveFile::Version,
                            SaveFile::Metadata};

class SaveStoreTest : public EngineTest {
 protected:
  ~SaveStoreTest() override { Files::SetWriteWatcher(nullptr); }

  static DatabaseService& Store() { return DatabaseService::Instance(); }
  std::string Path(SaveFile file) const { return PathOf(settings.dataDirectory, file); }

  void AddCipher(bool useEncryption = true) {
    Spawn(fmt::format(R"({{"EncryptionService": {{"password": "open", "passwordSalt": "sesame", "ivPassword": "ivy",
                                                  "ivSalt": "pepper", "useEncryption": {}}}}})",
                      useEncryption));
  }

  /// Tells whether a new player was made.
  bool Launch() {
    Restart();
    Files::SetWriteWatcher(nullptr);
    AddCipher();
    return Store().Load();
  }

  /// Leaves the number in each of the three documents, and marks them.
  static void Stamp(int number) {
    Store().FindPlayer()->SetGold(number);
    Store().FindInventory()->GetWeaponItem(1)->SetDurability(number);
    Store().FindState()->GetHandbookItem("Sword_A")->SetCount(number);
    for (const SaveFile document : {SaveFile::Player, SaveFile::Inventory, SaveFile::State}) Store().Update(document);
  }

  static std::vector<int64_t> Stamps() {
    return {Store().FindPlayer()->Gold(), Store().FindInventory()->GetWeaponItem(1)->Durability(),
            Store().FindState()->GetHandbookItem("Sword_A")->Count()};
  }

  static void Save(int number) {
    Stamp(number);
    Store().SaveDocumentSycn();
  }

  /// From the write after the first `survived` on, nothing more reaches the disk.
  static void FailAfter(int survived) {
    Files::SetWriteWatcher([left = std::make_shared<std::atomic<int>>(survived)](std::string_view, const std::string&) {
      if ((*left)-- <= 0) throw FileError("The power is off");
    });
  }
};

// The expected bytes were made with the openssl command: kdf PBKDF2, enc -aes-256-cbc and dgst -sha1 -mac HMAC.
TEST_F(SaveStoreTest, FilesMatchAnIndependentCipher) {
  const auto fileInHex = [this](bool useEncryption) {
    Restart();
    AddCipher(useEncryption);
    SaveHelper::Save(data::Version{"1.0.2"}, Path(SaveFile::Version));
    EXPECT_EQ(SaveHelper::Load<data::Version>(Path(SaveFile::Version))->saveVersion, "1.0.2");
    return Text::ToHex(AsBytes(*Files::Read(Path(SaveFile::Version))));
  };
  EXPECT_EQ(fileInHex(true),
            "f260ef5814848cec672e6e7499249e97fb1124c66ec3902647e549008ea1cda2"
            "44b56c7ec61553f2814f1fa36e2dd3968bbe1f15");
  EXPECT_EQ(fileInHex(false),
            Text::ToHex(AsBytes(R"({"saveVersion":"1.0.2"})")) + "20535e5d3b432e43824d9968c1e5a9628e3d15e3");
}

TEST_F(SaveStoreTest, ACrashAtAnyStepOfAPassLeavesEachDocumentOldOrNew) {
  ASSERT_TRUE(Launch());
  int survived = 0;
  for (bool crashed = true; crashed; ++survived) {
    SCOPED_TRACE(survived);
    Save(1);
    Save(2);
    FailAfter(survived);
    try {
      Store().Update(SaveFile::Version);
      Save(3);
      crashed = false;
    } catch (const FileError&) {
    }
    ASSERT_FALSE(Launch());
    EXPECT_THAT(Stamps(), Each(AnyOf(crashed ? 2 : 3, 3)));
  }
  EXPECT_GT(survived, 4 * std::ssize(kFiles));
}

TEST_F(SaveStoreTest, ADamagedFileIsReadFromItsBackupAndNeverBecomesOne) {
  const std::function<void(const std::string&)> damages[] = {
      [](const std::string& path) { Files::WriteAtomically(path, Files::Read(path)->substr(0, 7)); },
      [](const std::string& path) { Files::WriteAtomically(path, Files::Read(path)->substr(16)); },
      [](const std::string& path) { Files::WriteAtomically(path, Files::Read(path)->replace(3, 4, "oops")); },
      Files::Remove,
  };
  ASSERT_TRUE(Launch());
  Save(1);
  for (const SaveFile file : kFiles) {
    for (const auto& damage : damages) {
      SCOPED_TRACE(Path(file));
      Save(1);
      Save(2);
      damage(Path(file));
      ASSERT_FALSE(Launch());
      EXPECT_THAT(Stamps(), Each(AnyOf(1, 2)));

      Store().Update(SaveFile::Version);
      Save(3);
      damage(Path(file));
      ASSERT_FALSE(Launch());
      Store().Update(SaveFile::Version);
      TakeErrors();
    }
  }
}

TEST_F(SaveStoreTest, TheCountersRiseWithEachWriteAndTheirLossCostsNothingElse) {
  Launch();
  Save(1);
  Launch();
  for (int request = 0; request < 10; ++request) Store().Update(SaveFile::State);
  Store().Shutdown();
  const auto counters = SaveHelper::Load<data::Metadata>(Path(SaveFile::Metadata));
  EXPECT_EQ(counters->playerDocVersion, 1);
  EXPECT_EQ(counters->stateDocVersion, 2);

  Files::Remove(Path(SaveFile::Metadata));
  Files::Remove(SaveHelper::GetBackupPath(Path(SaveFile::Metadata)));
  EXPECT_FALSE(Launch());
  EXPECT_THAT(Stamps(), Each(1));
}

TEST_F(SaveStoreTest, AnUnreadableSaveIsSetAsideButOneWithoutItsCipherIsLeftAlone) {
  Launch();
  Save(7);
  const auto player = Files::Read(Path(SaveFile::Player));

  Restart();
  EXPECT_TRUE(Store().Load());
  Store().Shutdown();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Can not find EncryptionService instance")));
  EXPECT_EQ(Files::Read(Path(SaveFile::Player)), player);

  Files::WriteAtomically(Path(SaveFile::State), "junk that is longer than a digest");
  Files::Remove(SaveHelper::GetBackupPath(Path(SaveFile::State)));
  EXPECT_TRUE(Launch());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("State.json verification failed")));
  Save(1);
  Save(2);
  EXPECT_EQ(Files::Read(Path(SaveFile::Player) + ".unreadable"), player);
}

TEST_F(SaveStoreTest, AnOlderSaveIsUpgradedEvenWithoutItsMetadata) {
  Launch();
  Store().FindPlayer()->Heart()->SetAmount(0);
  Save(7);
  SaveHelper::Save(data::Version{"1.0.1"}, Path(SaveFile::Version));
  Files::Remove(Path(SaveFile::Metadata));
  Files::Remove(SaveHelper::GetBackupPath(Path(SaveFile::Metadata)));

  EXPECT_FALSE(Launch());
  EXPECT_THAT(Stamps(), Each(7));
  EXPECT_EQ(Store().FindPlayer()->Heart()->Amount(), 5);
  Store().Shutdown();
  EXPECT_EQ(SaveHelper::Load<data::Version>(Path(SaveFile::Version))->saveVersion, "1.0.2");
}

TEST_F(SaveStoreTest, WhatAFailedPassLeftUnwrittenGoesWithTheNext) {
  Launch();
  Save(1);
  FailAfter(0);
  EXPECT_THROW(Save(2), FileError);
  Files::SetWriteWatcher(nullptr);
  Store().Update(SaveFile::Version);
  Store().Shutdown();
  Launch();
  EXPECT_THAT(Stamps(), Each(2));
}

TEST_F(SaveStoreTest, TheSaveThreadNeverOvertakesALaterWrite) {
  Launch();
  for (int number = 1; number <= 200; ++number) {
    Stamp(number);
    Store().Flush();
    if (number % 50 != 25) continue;
    Save(number + 1000);
    EXPECT_EQ(SaveHelper::Load<data::Player>(Path(SaveFile::Player))->Gold(), number + 1000);
  }
  Store().Shutdown();
  Launch();
  EXPECT_THAT(Stamps(), Each(200));
}

// Whether the save thread wakes between two frames' submissions or after both is down to the machine.
TEST_F(SaveStoreTest, TheFilesDependOnWhatWasSubmittedNeverOnWhenThePassesRan) {
  const auto filesAfter = [this](const std::string& name, const std::vector<int>& passEnds) {
    const std::string folder = settings.dataDirectory + "/" + name;
    SaveWriter writer(folder, std::make_shared<SaveCipher>(Bytes(32, 1), Bytes(16, 2), true));
    for (int number = 1; number <= 3; ++number) {
      SaveWriter::Texts texts;
      texts[static_cast<int>(SaveFile::State)] = fmt::format(R"({{"stamp":{}}})", number);
      if (number != 2) texts[static_cast<int>(SaveFile::Player)] = fmt::format(R"({{"gold":{}}})", number);
      writer.Submit(std::move(texts));
      if (std::ranges::count(passEnds, number)) writer.SaveDocuments();
    }
    writer.SaveDocuments();
    std::vector<std::string> files;
    for (const std::string& file : Files::List(folder))
      files.push_back(file + ": " + *Files::Read(folder + "/" + file));
    return files;
  };
  const auto inTurn = filesAfter("in_turn", {1, 2, 3});
  EXPECT_EQ(inTurn.size(), 6);
  EXPECT_EQ(filesAfter("at_once", {}), inTurn);
  EXPECT_EQ(filesAfter("two_then_one", {2}), inTurn);
}

}  // namespace
}  // namespace server
