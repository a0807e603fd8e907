/*
 * Checks that the save store brings back documents that belong together after crashes, damage,
 * lost files, a full disk and a busy save thread. Launch restarts the engine, adds the cipher and
 * loads. Stamp leaves one number in the player, inventory and state, Save also writes them at
 * once, and Stamps reads the three numbers back, so a mix of numbers means documents from
 * different passes. Between a save and the next launch a test damages files or sets a write
 * watcher that makes writes fail.
 */
#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

#include "engine/core/text.h"
#include "engine/system/files.h"
#include "server/saves/database_service.h"
#include "server/saves/encryption_service.h"
#include "server/saves/save_helper.h"
#include "support/engine_test.h"

namespace server {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The crash test takes its lower bound on the number of steps from the length of this list.
constexpr std::array kFiles{SaveFile::Player, SaveFile::Inventory, SaveFile::State, SaveFile::Version,
                            SaveFile::Metadata};

class SaveStoreTest : public EngineTest {
 protected:
  // The watcher is static and outlives the fixture, so one left set would go on failing the writes
  // of the next test.
  ~SaveStoreTest() override { Files::SetWriteWatcher(nullptr); }

  static DatabaseService& Store() { return DatabaseService::Instance(); }
  std::string Path(SaveFile file) const { return PathOf(settings.dataDirectory, file); }

  // The phrases and salts are fixed, so the cipher after a restart can read what the one before it
  // wrote. The doubled braces are format's way to write a single one.
  void AddCipher(bool useEncryption = true) {
    Spawn(fmt::format(R"({{"EncryptionService": {{"password": "open", "passwordSalt": "sesame", "ivPassword": "ivy",
                                                  "ivSalt": "pepper", "useEncryption": {}}}}})",
                      useEncryption));
  }

  /// Tells whether a new player was made.
  bool Launch() {
    // The watcher stays set through the restart, so whatever the old store still tries to write
    // meets the same failure; cleared first, it would let those writes mend the crash under test.
    // The cipher has to be there before Load, which cannot read the files without it.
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
    // Update marks a document and writes nothing yet. The write comes with a flush, a direct save
    // or the shutdown.
    for (const SaveFile document : {SaveFile::Player, SaveFile::Inventory, SaveFile::State}) Store().Update(document);
  }

  static std::vector<int64_t> Stamps() {
    return {Store().FindPlayer()->Gold(), Store().FindInventory()->GetWeaponItem(1)->Durability(),
            Store().FindState()->GetHandbookItem("Sword_A")->Count()};
  }

  // The marked documents are on the disk when this returns, and a failed write throws a FileError
  // to the caller. Flush differs in both: it leaves the write to the save thread.
  static void Save(int number) {
    Stamp(number);
    Store().SaveDocumentSycn();
  }

  /// Writes `text` as a sound file would hold it.
  void Seal(SaveFile file, std::string_view text) const {
    SaveHelper::WriteText(Path(file), text, *EncryptionService::Cipher());
  }
  /// Does the same to the file and to its backup.
  std::function<void()> Both(SaveFile file, std::function<void(const std::string&)> damage) const {
    // Nothing is damaged until the returned function is called. It keeps `this`, so it must not
    // outlive the fixture.
    return [this, file, damage] {
      damage(Path(file));
      damage(SaveHelper::GetBackupPath(Path(file)));
    };
  }
  std::function<void()> SealBoth(SaveFile file, std::string text) const {
    // The cipher is fetched when the function runs, not when it is built: one test fills its table
    // of damages before the first launch, when no cipher has been added yet.
    return Both(file,
                [text](const std::string& path) { SaveHelper::WriteText(path, text, *EncryptionService::Cipher()); });
  }
  std::string TextOf(SaveFile file) const {
    std::string text;
    SaveHelper::ReadText(Path(file), *EncryptionService::Cipher(), [&](const std::string& read) { text = read; });
    return text;
  }

  /// While it is on, nothing new can be made on the disk.
  void FillDisk(bool full) {
    // Only the step that creates a file throws. Naming the WriteWatcher type lets the conditional
    // take nullptr as its other branch, since a bare lambda has no common type with it.
    Files::SetWriteWatcher(full ? Files::WriteWatcher([](std::string_view step, const std::string&) {
      if (step == "create") throw FileError("No space left on device");
    })
                                : nullptr);
  }

  /// Steps frames, with the store flushed in each as the server does, until `done` holds.
  bool FlushUntil(FunctionRef<bool()> done, float seconds = 30) {
    return RunUntil(
        [&] {
          // The flush comes before the question, so `done` sees the store after this frame's
          // flush. A `done` that stays false simply lets the given time go by.
          Store().Flush();
          return done();
        },
        seconds);
  }

  /// Waits in real time, with no frame stepped, for what the save thread was handed to reach the disk.
  static bool AwaitDisk(FunctionRef<bool()> done) {
    // A frame stepped here could flush again and start another pass, and so change the count of
    // writes that a caller checks afterwards.
    constexpr auto kPatience = std::chrono::seconds(60);
    for (const auto end = std::chrono::steady_clock::now() + kPatience; !done();) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  /// -1 while no metadata can be read.
  int WritesOf(SaveFile file) const {
    const auto counters = SaveHelper::LoadFromJson<data::Metadata>(Path(SaveFile::Metadata));
    if (!counters) return -1;
    // In the order of SaveFile, which is the index below. The metadata has no count of its own,
    // and asking for it makes `at` throw.
    const std::array written{counters->playerDocVersion, counters->inventoryDocVersion, counters->stateDocVersion,
                             counters->versionDocVersion};
    return written.at(static_cast<int>(file));
  }

  /// From the write after the first `survived` on, nothing more reaches the disk. Tells whether that came.
  static std::shared_ptr<std::atomic<bool>> FailAfter(int survived) {
    // Shared and atomic, because the watcher holds both values after this returns and may be
    // called from the save thread.
    auto failed = std::make_shared<std::atomic<bool>>(false);
    Files::SetWriteWatcher(
        [left = std::make_shared<std::atomic<int>>(survived), failed](std::string_view, const std::string&) {
          // With `survived` at 2 the count reads 2, 1 and 0: two steps pass, the third throws, and
          // so does each one after it. One file reports several steps.
          if ((*left)-- > 0) return;
          *failed = true;
          throw FileError("The power is off");
        });
    return failed;
  }
};

// The expected bytes were made with the openssl command: kdf PBKDF2, enc -aes-256-cbc and dgst -sha1 -mac HMAC.
TEST_F(SaveStoreTest, FilesMatchAnIndependentCipher) {
  const auto fileInHex = [this](bool useEncryption) {
    // The setting belongs to the cipher's component, so each variant needs a fresh engine.
    Restart();
    AddCipher(useEncryption);
    SaveHelper::Save(data::Version{"1.0.2"}, Path(SaveFile::Version));
    EXPECT_EQ(SaveHelper::Load<data::Version>(Path(SaveFile::Version))->saveVersion, "1.0.2");
    return Text::ToHex(AsBytes(*Files::Read(Path(SaveFile::Version))));
  };
  // The 23 characters of the text are padded to 32 bytes of cipher text, and the 20 bytes of the
  // digest follow.
  EXPECT_EQ(fileInHex(true),
            "f260ef5814848cec672e6e7499249e97fb1124c66ec3902647e549008ea1cda2"
            "44b56c7ec61553f2814f1fa36e2dd3968bbe1f15");
  // Without encryption the text stands as it is, but the digest is still added.
  EXPECT_EQ(fileInHex(false),
            Text::ToHex(AsBytes(R"({"saveVersion":"1.0.2"})")) + "20535e5d3b432e43824d9968c1e5a9628e3d15e3");
}

TEST_F(SaveStoreTest, ACrashAtAnyStepOfAPassLeavesTheDocumentsOfOnePass) {
  ASSERT_TRUE(Launch());
  int survived = 0;
  // Each round lets one more step through than the round before. The loop ends with the first pass
  // that gets to its end without meeting the failure.
  for (bool crashed = true; crashed; ++survived) {
    SCOPED_TRACE(survived);
    // Two whole saves come before the failure is set up. A stamp of 1 after the crash would mean
    // that the launch went back past the last whole pass.
    Save(1);
    Save(2);
    const auto failed = FailAfter(survived);
    try {
      // Save marks three documents and not the version. Marked here, the version is part of the
      // pass too, and the crash can fall on its steps as well.
      Store().Update(SaveFile::Version);
      Save(3);
    } catch (const FileError&) {
    }
    // Read before Launch, so that a write refused during the restart does not count as a crash of
    // the pass.
    crashed = *failed;
    ASSERT_FALSE(Launch());
    EXPECT_THAT(Stamps(), Each(AnyOf(2, 3)));
    // The check above would accept 2, 3, 2; this one demands the same number in all three.
    EXPECT_THAT(Stamps(), Each(Stamps().front()));
    TakeErrors();
  }
  // If the watcher were told of no steps, the loop would end after one round and prove nothing.
  // More than 20 rounds are expected for the five files.
  EXPECT_GT(survived, 4 * std::ssize(kFiles));
}

TEST_F(SaveStoreTest, ADamagedFileIsReadFromItsBackupAndNeverBecomesOne) {
  // A file cut to 7 bytes, which is less than a digest; one without its first 16 bytes; one with
  // four bytes overwritten; and one that is gone.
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
      // Only the damaged file goes back to its backup, so the numbers may differ here: the player
      // can hold 1 while the others hold 2.
      EXPECT_THAT(Stamps(), Each(AnyOf(1, 2)));

      // The next pass replaces the damaged file. Had it made that file the backup, the second
      // damage would leave nothing sound to read and Launch would make a new player.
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
  // Ten requests with no flush between them end in one write at shutdown: the state's count goes
  // from 1 to 2, and the player's stays at 1.
  for (int request = 0; request < 10; ++request) Store().Update(SaveFile::State);
  Store().Shutdown();
  const auto counters = SaveHelper::Load<data::Metadata>(Path(SaveFile::Metadata));
  EXPECT_EQ(counters->playerDocVersion, 1);
  EXPECT_EQ(counters->stateDocVersion, 2);

  // The backup has to go too, or the launch would take the counts from there.
  Files::Remove(Path(SaveFile::Metadata));
  Files::Remove(SaveHelper::GetBackupPath(Path(SaveFile::Metadata)));
  EXPECT_FALSE(Launch());
  EXPECT_THAT(Stamps(), Each(1));

  // The counts begin again, with the version among them, and the next launch takes them as any other.
  Save(2);
  EXPECT_FALSE(Launch());
  EXPECT_THAT(Stamps(), Each(2));
  EXPECT_EQ(WritesOf(SaveFile::Player), 1);
  // Save does not mark the version, so a count of 1 shows that the store itself wrote it again
  // once the counts were lost.
  EXPECT_EQ(WritesOf(SaveFile::Version), 1);
}

TEST_F(SaveStoreTest, CountersAtTheirTopBeginAgainAndStillNameTheLastPass) {
  Launch();
  Save(1);
  const int top = std::numeric_limits<int>::max();
  Seal(SaveFile::Metadata,
       fmt::format(
           R"({{"playerDocVersion":{0},"inventoryDocVersion":{0},"stateDocVersion":{0},"versionDocVersion":{0}}})",
           top - 1));
  // From top - 1 the player's count reaches top with save 2, begins again at 1 with save 3 and
  // stands at 2 after save 4. The launch before each save makes the store read the count back from
  // the file. The version is not marked, so its count stays at top - 1.
  for (int number = 2; number <= 4; ++number) {
    ASSERT_FALSE(Launch());
    Save(number);
  }
  ASSERT_FALSE(Launch());
  EXPECT_THAT(Stamps(), Each(4));
  EXPECT_EQ(WritesOf(SaveFile::Player), 2);
  EXPECT_EQ(WritesOf(SaveFile::Version), top - 1);
}

TEST_F(SaveStoreTest, AFolderInPlaceOfAFileIsPutAsideAndItsBackupStands) {
  Launch();
  Save(1);
  Save(2);
  Files::Remove(Path(SaveFile::Player));
  // The folder has something in it, so finding that again under unreadable-1 shows that it was
  // moved whole.
  Files::CreateDirectories(Path(SaveFile::Player) + "/kept");
  EXPECT_FALSE(Launch());
  // The second save made the first one the player's backup, hence 1, while the untouched inventory
  // still reads 2.
  EXPECT_EQ(Store().FindPlayer()->Gold(), 1);
  EXPECT_EQ(Store().FindInventory()->GetWeaponItem(1)->Durability(), 2);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr(Path(SaveFile::Player) + " was a folder")));
  EXPECT_TRUE(Files::IsDirectory(settings.dataDirectory + "/unreadable-1/Player.json/kept"));

  Save(3);
  EXPECT_FALSE(Launch());
  EXPECT_THAT(Stamps(), Each(3));
}

TEST_F(SaveStoreTest, UpdateAllHasEveryDocumentOnTheDiskWhenItReturns) {
  ASSERT_TRUE(Launch());
  Stamp(5);
  // Stamp leaves the version unmarked, so its count of 1 below comes from UpdateAll itself.
  Store().UpdateAll();
  for (const SaveFile file : {SaveFile::Player, SaveFile::Inventory, SaveFile::State, SaveFile::Version}) {
    EXPECT_EQ(WritesOf(file), 1) << Path(file);
  }
  EXPECT_EQ(SaveHelper::TryLoadFromJson<data::Player>(Path(SaveFile::Player))->Gold(), 5);
  // A path with no file gives null and does not throw.
  EXPECT_EQ(SaveHelper::TryLoadFromJson<data::Player>(settings.dataDirectory + "/Nothing.json"), nullptr);
}

TEST_F(SaveStoreTest, AnUnreadableSaveIsSetAsideButOneWithoutItsCipherIsLeftAlone) {
  Launch();
  Save(7);
  const auto player = Files::Read(Path(SaveFile::Player));

  // No cipher is added, so the files cannot be read though they are sound. The store starts a new
  // player, and its shutdown must leave the old bytes as they were.
  Restart();
  EXPECT_TRUE(Store().Load());
  Store().Shutdown();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Can not find EncryptionService instance")));
  EXPECT_EQ(Files::Read(Path(SaveFile::Player)), player);

  // With 33 characters this is longer than the 20 bytes of a digest, so it is the digest check
  // that refuses it and not its length.
  Files::WriteAtomically(Path(SaveFile::State), "junk that is longer than a digest");
  Files::Remove(SaveHelper::GetBackupPath(Path(SaveFile::State)));
  EXPECT_TRUE(Launch());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("State.json verification failed"), HasSubstr("Saves.Unreadable")));
  // Two saves of the new player write both the file and its backup, and the old player must still
  // be whole in its folder. The number 1 in the folder's name shows that the launch without a
  // cipher set nothing aside.
  Save(1);
  Save(2);
  EXPECT_EQ(Files::Read(settings.dataDirectory + "/unreadable-1/Player.json"), player);
}

TEST_F(SaveStoreTest, AnOlderSaveIsUpgradedEvenWithoutItsMetadata) {
  Launch();
  // The upgrade is expected to turn this 0 into 5, which shows that the steps from 1.0.1 were run.
  Store().FindPlayer()->Heart()->SetAmount(0);
  Save(7);
  // Written past the store, which still holds the current version in memory.
  SaveHelper::Save(data::Version{"1.0.1"}, Path(SaveFile::Version));
  Files::Remove(Path(SaveFile::Metadata));
  Files::Remove(SaveHelper::GetBackupPath(Path(SaveFile::Metadata)));

  EXPECT_FALSE(Launch());
  EXPECT_THAT(Stamps(), Each(7));
  EXPECT_EQ(Store().FindPlayer()->Heart()->Amount(), 5);
  Store().Shutdown();
  EXPECT_EQ(SaveHelper::Load<data::Version>(Path(SaveFile::Version))->saveVersion, data::Version::CurrentVersion);
}

// A save's version is told from its documents when its record is lost. The version's backup is no witness: the upgrade
// leaves it naming the version before, whose steps would take back the hearts bought since.
TEST_F(SaveStoreTest, ALostVersionIsToldFromTheDocumentsAndCostsNothing) {
  // The bought amount differs from the first one, so an upgrade run once too often shows as 5 in
  // place of 12. kNewGame is a mark and no amount: its case expects a new player.
  constexpr int kBoughtHearts = 12, kFirstHearts = 5, kNewGame = -1;
  const auto junk = [](const std::string& path) { Files::WriteAtomically(path, "junk that is longer than a digest"); };
  const auto lost = Both(SaveFile::Version, Files::Remove);
  const auto upgradedThenLost = [this] {
    SaveHelper::Save(data::Version{"1.0.1"}, Path(SaveFile::Version));
    ASSERT_FALSE(Launch());
    Store().FindPlayer()->Heart()->SetAmount(kBoughtHearts);
    Store().UpdateAll();
    // Makes sure that the backup really names the older version. Only the file in place is removed
    // after this, so a launch that went by the backup would run the steps again and set the hearts
    // back to 5.
    ASSERT_EQ(SaveHelper::Load<data::Version>(SaveHelper::GetBackupPath(Path(SaveFile::Version)))->saveVersion,
              "1.0.1");
    Files::Remove(Path(SaveFile::Version));
  };
  // The player as the versions before hearts wrote it.
  const auto heartless = [&] {
    lost();
    Json player = Json::Parse(TextOf(SaveFile::Player));
    // Taken out of the text and sealed into both the file and its backup, so that neither shows
    // that the player ever had hearts.
    std::erase_if(player.AsObject(), [](const auto& member) { return member.first == "Heart"; });
    SealBoth(SaveFile::Player, player.Dump())();
  };
  // A run stored by the version before, whose step carries it over.
  const auto runStoredBefore = [&] {
    Store().FindPlayer()->SetStorageData(R"({"dungeonData":{"mainDungeonLevel":2},"soul":40,"version":"1.0.2"})");
    // The run has to be in the file before the version goes, since the launch that follows reads
    // it from there.
    Save(7);
    lost();
  };
  const auto unreadablePlayer = [&] {
    // With the player unreadable as well, the version cannot be told from it and there is no save
    // to go on with.
    lost();
    Both(SaveFile::Player, junk)();
  };
  struct Case {
    std::string name;
    std::function<void()> damage;
    int hearts;
    bool storedRun = false;
  };
  const Case cases[] = {
      {"both files gone", lost, kBoughtHearts},
      {"both files junk", Both(SaveFile::Version, junk), kBoughtHearts},
      {"both records empty", SealBoth(SaveFile::Version, R"({"saveVersion":""})"), kBoughtHearts},
      {"lost after an upgrade", upgradedThenLost, kBoughtHearts},
      {"lost before hearts", heartless, kFirstHearts},
      {"lost with a run stored before", runStoredBefore, kBoughtHearts, true},
      {"lost with the player", unreadablePlayer, kNewGame},
  };
  for (const auto& [name, damage, hearts, storedRun] : cases) {
    SCOPED_TRACE(name);
    Launch();
    Store().FindPlayer()->Heart()->SetAmount(kBoughtHearts);
    // Saved twice, so the file and its backup both hold 7 and the bought hearts, and reading
    // either gives the same result.
    Save(7);
    Save(7);
    damage();
    ASSERT_EQ(Launch(), hearts == kNewGame);
    const std::vector<std::string> errors = TakeErrors();
    if (hearts == kNewGame) {
      EXPECT_THAT(errors, Contains(HasSubstr("Saves.Unreadable")));
      continue;
    }
    // Other errors may be logged here, as for a version that reads as junk. What must be absent is
    // the notice of a save that cannot be read.
    EXPECT_THAT(errors, Not(Contains(HasSubstr("Saves.Unreadable"))));
    EXPECT_THAT(Stamps(), Each(7));
    EXPECT_EQ(Store().FindPlayer()->Heart()->Amount(), hearts);
    if (storedRun) {
      EXPECT_THAT(Store().FindPlayer()->StorageData(),
                  HasSubstr(fmt::format(R"("version":"{}")", data::Version::StorageVersion)));
    }
    Store().Shutdown();
    EXPECT_EQ(SaveHelper::Load<data::Version>(Path(SaveFile::Version))->saveVersion, data::Version::CurrentVersion);
  }
}

TEST_F(SaveStoreTest, WhatAFailedPassLeftUnwrittenGoesWithTheNext) {
  Launch();
  Save(1);
  FailAfter(0);
  EXPECT_THROW(Save(2), FileError);
  // The store is not restarted, so it still holds 2 in memory. Only the version is marked anew: if
  // the other three reach the disk, they stayed marked after the pass that failed.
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
    // At 25, 75, 125 and 175 a direct save follows right after a flush that the save thread may
    // not have written yet. Reading 1025 after the first of them shows that the waiting 25 did not
    // land on top.
    if (number % 50 != 25) continue;
    Save(number + 1000);
    EXPECT_EQ(SaveHelper::Load<data::Player>(Path(SaveFile::Player))->Gold(), number + 1000);
  }
  Store().Shutdown();
  Launch();
  // The last direct save wrote 1175, so 200 shows that the latest number wins and not the highest.
  EXPECT_THAT(Stamps(), Each(200));
}

// Whether the save thread wakes between two frames' submissions or after both is down to the machine.
TEST_F(SaveStoreTest, TheFilesDependOnWhatWasSubmittedNeverOnWhenThePassesRan) {
  // Drives a writer directly, with no store and no save thread. `passEnds` names the submissions
  // after which a pass runs, which stands in for when the thread would wake.
  const auto filesAfter = [this](const std::string& name, const std::vector<int>& passEnds) {
    const std::string folder = settings.dataDirectory + "/" + name;
    // The key and the vector are the same in each run, so equal texts give equal bytes and the
    // files can be compared whole.
    SaveWriter writer(folder, std::make_shared<SaveCipher>(Bytes(32, 1), Bytes(16, 2), true));
    for (int number = 1; number <= 3; ++number) {
      SaveWriter::Texts texts;
      texts[static_cast<int>(SaveFile::State)] = fmt::format(R"({{"stamp":{}}})", number);
      // The second submission leaves the player out, so a pass that covers it alone has less to
      // write than the others.
      if (number != 2) texts[static_cast<int>(SaveFile::Player)] = fmt::format(R"({{"gold":{}}})", number);
      writer.Submit(std::move(texts));
      if (std::ranges::count(passEnds, number)) writer.SaveDocuments();
    }
    // Writes what still waits: all three submissions when `passEnds` is empty, the third when it
    // is {2}, and nothing when each had its own pass.
    writer.SaveDocuments();
    std::vector<std::string> files;
    for (const std::string& file : Files::List(folder))
      files.push_back(file + ": " + *Files::Read(folder + "/" + file));
    return files;
  };
  const auto inTurn = filesAfter("in_turn", {1, 2, 3});
  // Keeps the comparisons below from passing on two empty lists.
  EXPECT_EQ(inTurn.size(), 6);
  EXPECT_EQ(filesAfter("at_once", {}), inTurn);
  EXPECT_EQ(filesAfter("two_then_one", {2}), inTurn);
}

TEST_F(SaveStoreTest, ADocumentThatReadsAsNonsenseIsTakenFromItsBackupAndNamed) {
  // The first value of the member becomes `to`.
  const auto replace = [this](SaveFile file, std::string_view member, std::string_view to) {
    return [this, file, member, to] {
      std::string text = TextOf(file);
      // For Gold, 4 letters and 3 for the quotes and the colon lead from the match to the value.
      // With no match, npos plus 7 wraps round to 6, which the check below refuses, as it asks for
      // more than 6.
      const size_t start = text.find(fmt::format(R"("{}":)", member)) + member.size() + 3;
      ASSERT_GT(start, member.size() + 2) << text;
      // The value is taken to end at the next comma or brace, which suits a number or a boolean
      // but not an object.
      Seal(file, text.replace(start, text.find_first_of(",}", start) - start, to));
    };
  };
  // This one and `replace` keep views of their texts, so the texts have to outlive the table of
  // cases; the literals below do.
  const auto seal = [this](SaveFile file, std::string_view text) { return [this, file, text] { Seal(file, text); }; };
  // The member at the dotted path becomes `to`, or goes when `to` is absent.
  const auto edit = [this](SaveFile file, std::string path, std::optional<Json> to = std::nullopt) {
    return [this, file, path, to] {
      Json tree = Json::Parse(TextOf(file));
      // For CharacterItems.CharacterA.Level the walk goes through the first two and Level is left
      // as the last. A path of one member walks nowhere and edits the document's top level.
      std::vector<std::string> steps = Text::Split(path, '.');
      const std::string last = steps.back();
      steps.pop_back();
      Json* within = &tree;
      for (const std::string& step : steps) within = within->Find(step);
      ASSERT_TRUE(within && within->Find(last)) << path;
      // An absent `to` removes the member, while nullptr makes a Json null that stays in its
      // place. The cases need both, as "missing" and "null" are logged differently.
      if (to) {
        within->Set(last, *to);
      } else {
        std::erase_if(within->AsObject(), [&](const auto& member) { return member.first == last; });
      }
      Seal(file, tree.Dump());
    };
  };
  struct Case {
    SaveFile file;
    std::function<void()> damage;
    // Has to stand in the same logged line as the path of the damaged file.
    std::string logged;
  };
  // The first case is written past the cipher. The rest are sealed with a good digest, so they are
  // refused for what they say and not for how they are stored.
  const Case cases[] = {
      {SaveFile::Player, [this] { Files::WriteAtomically(Path(SaveFile::Player), "{\"Gold\""); }, "corrupted"},
      {SaveFile::Player, seal(SaveFile::Player, "{}"), "UserID is missing"},
      {SaveFile::Player, edit(SaveFile::Player, "CurrentCharacter", ""), "CurrentCharacter is empty"},
      {SaveFile::Player, seal(SaveFile::Player, "null"), "the document is null"},
      {SaveFile::Player, seal(SaveFile::Player, R"({"Gold": 1)"), "corrupted"},
      {SaveFile::Player, replace(SaveFile::Player, "Gold", R"("lots")"), "Gold"},
      {SaveFile::Player, replace(SaveFile::Player, "Gold", "-2"), "Gold is -2, below 0"},
      {SaveFile::Player, replace(SaveFile::Player, "Soul", "-60"), "Soul is -60, below 0"},
      {SaveFile::Player, replace(SaveFile::Player, "Gold", "99999999999999999999"), "Gold"},
      {SaveFile::Inventory, seal(SaveFile::Inventory, "{}"), "WeaponItems is missing"},
      {SaveFile::Inventory, edit(SaveFile::Inventory, "CharacterItems", Json::Members{}), "CharacterItems is empty"},
      {SaveFile::Inventory, replace(SaveFile::Inventory, "Durability", "true"), "Durability"},
      {SaveFile::Inventory, replace(SaveFile::Inventory, "Number", "-1"), "Number is -1, below 0"},
      {SaveFile::State, seal(SaveFile::State, "[]"), "corrupted"},
      {SaveFile::State, replace(SaveFile::State, "Count", "-2"), "Count is -2, below 0"},
      {SaveFile::Version, seal(SaveFile::Version, R"({"saveVersion":""})"), "saveVersion is empty"},
      {SaveFile::Metadata, seal(SaveFile::Metadata, "{}"), "playerDocVersion is missing"},
      // Read as their defaults, these would pass for a player's own purse, hearts, levels and weapons.
      {SaveFile::Player, edit(SaveFile::Player, "Gold"), "Gold is missing"},
      {SaveFile::Player, edit(SaveFile::Player, "Heart", nullptr), "Heart is null"},
      {SaveFile::Player, edit(SaveFile::Player, "PlayerLevel", nullptr), "PlayerLevel is null"},
      {SaveFile::Player, edit(SaveFile::Player, "PlayerLevel.Level", 0), "PlayerLevel.Level is 0, below 1"},
      {SaveFile::Player, edit(SaveFile::Player, "Heart.Capacity", -1), "Heart.Capacity is -1, below 0"},
      {SaveFile::Inventory, edit(SaveFile::Inventory, "CharacterItems.CharacterA.Level", -4),
       "CharacterItems.CharacterA.Level is -4, below 1"},
      {SaveFile::Inventory, edit(SaveFile::Inventory, "WeaponItems.2.Level", -1), "WeaponItems.2.Level is -1, below 0"},
      {SaveFile::Inventory, edit(SaveFile::Inventory, "WeaponItems.1.Level"), "WeaponItems.1.Level is missing"},
      {SaveFile::Inventory, edit(SaveFile::Inventory, "WeaponItems", Json::Members{}), "WeaponItems is empty"},
      {SaveFile::Inventory, edit(SaveFile::Inventory, "WeaponItems", nullptr), "WeaponItems is null"},
      {SaveFile::State, edit(SaveFile::State, "LevelItems"), "LevelItems is missing"},
      {SaveFile::Metadata, edit(SaveFile::Metadata, "stateDocVersion", nullptr), "stateDocVersion"},
      {SaveFile::Metadata, edit(SaveFile::Metadata, "versionDocVersion", 0), "versionDocVersion is 0"},
  };
  const auto backupIsSound = [this](SaveFile file) {
    const std::string backup = SaveHelper::GetBackupPath(Path(file));
    // Load takes the document's type at compile time, so each file is matched to its type by hand.
    // A new SaveFile needs a case here, or it ends at the false below.
    switch (file) {
      case SaveFile::Player:
        return SaveHelper::Load<data::Player>(backup) != nullptr;
      case SaveFile::Inventory:
        return SaveHelper::Load<data::Inventory>(backup) != nullptr;
      case SaveFile::State:
        return SaveHelper::Load<data::State>(backup) != nullptr;
      case SaveFile::Version:
        return SaveHelper::Load<data::Version>(backup) != nullptr;
      case SaveFile::Metadata:
        return SaveHelper::Load<data::Metadata>(backup) != nullptr;
    }
    return false;
  };
  ASSERT_TRUE(Launch());
  for (const auto& [file, damage, logged] : cases) {
    SCOPED_TRACE(Path(file) + ": " + logged);
    Save(1);
    Save(2);
    damage();
    ASSERT_FALSE(Launch());
    EXPECT_THAT(Stamps(), Each(AnyOf(1, 2)));
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr(Path(file)), HasSubstr(logged))));

    // The damaged file never becomes the backup, so the same damage again still finds a sound one.
    Store().Update(SaveFile::Version);
    Save(3);
    damage();
    ASSERT_FALSE(Launch());
    // The damaged file held 2, so a document read from its backup gives 1, left by the first save,
    // and the rest give 3.
    EXPECT_THAT(Stamps(), Each(AnyOf(1, 3)));
    TakeErrors();
    // Three undisturbed passes, each with the version marked, write every file again, so the
    // backup has to be sound after them and the log empty.
    for (int number = 4; number <= 6; ++number) {
      Store().Update(SaveFile::Version);
      Save(number);
    }
    EXPECT_TRUE(backupIsSound(file));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

TEST_F(SaveStoreTest, ASaveThatCannotBeReadIsToldOfAndEachOneIsKeptApart) {
  // Each is sealed into both the file and its backup, so the launch has nothing to fall back on.
  const std::function<void()> damages[] = {
      SealBoth(SaveFile::Version, R"({"saveVersion":"0.9"})"),
      SealBoth(SaveFile::State, "{}"),
      SealBoth(SaveFile::Player, "null"),
  };
  Launch();
  std::vector<std::optional<std::string>> setAside;
  for (const auto& damage : damages) {
    // The size gives each round its own stamp, 10, 11 and 12, so the inventories set aside differ
    // and a folder used twice would show.
    Save(static_cast<int>(setAside.size()) + 10);
    Save(static_cast<int>(setAside.size()) + 10);
    // No damage touches the inventory, so its bytes can be compared with those in the folder. They
    // are read before the launch moves the save away.
    setAside.push_back(Files::Read(Path(SaveFile::Inventory)));
    damage();
    EXPECT_TRUE(Launch());
    const std::string folder = fmt::format("{}/unreadable-{}", settings.dataDirectory, setAside.size());
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("Saves.Unreadable"), HasSubstr(folder))));
  }
  // Looked at after all the rounds, so a later save set aside over an earlier one would be found.
  for (size_t number = 1; number <= setAside.size(); ++number) {
    SCOPED_TRACE(number);
    EXPECT_EQ(Files::Read(fmt::format("{}/unreadable-{}/Inventory.json", settings.dataDirectory, number)),
              setAside[number - 1]);
  }
}

TEST_F(SaveStoreTest, AFullDiskIsToldOnceAndTheLatestProgressLandsOnceThereIsRoom) {
  Launch();
  Save(1);
  const int written = WritesOf(SaveFile::Player);
  FillDisk(true);
  std::vector<std::string> lines;
  // TakeErrors empties the log, so the lines are gathered over the whole test and the count covers
  // everything up to now.
  const auto toldOfIt = [&] {
    std::ranges::move(TakeErrors(), std::back_inserter(lines));
    return std::ranges::count_if(
        lines, [](const std::string& line) { return line.find("Saves.CannotSave") != std::string::npos; });
  };
  // These 59 flushes throw nothing to the caller, though none of them can reach the disk. The
  // direct save after them does throw.
  for (int number = 2; number <= 60; ++number) {
    Stamp(number);
    Store().Flush();
    Step(10);
  }
  EXPECT_THROW(Save(61), FileError);
  // Lets three retry periods go by with the disk still full; the notice must not be repeated.
  FlushUntil([] { return false; }, 3 * DatabaseService::kRetrySeconds);
  EXPECT_EQ(toldOfIt(), 1);
  EXPECT_EQ(WritesOf(SaveFile::Player), written);

  FillDisk(false);
  // Frames past one retry hand the pass to the save thread, which takes its own time on a busy machine.
  FlushUntil([] { return false; }, 1.5f * DatabaseService::kRetrySeconds);
  ASSERT_TRUE(AwaitDisk([&] { return WritesOf(SaveFile::Player) > written; }));
  EXPECT_EQ(WritesOf(SaveFile::Player), written + 1) << "what waited was written as one pass";
  Store().Shutdown();
  EXPECT_EQ(toldOfIt(), 1);
  Launch();
  // The 61 is from the direct save that threw: its documents stayed marked and went out with the
  // retry.
  EXPECT_THAT(Stamps(), Each(61));
}

TEST_F(SaveStoreTest, ProgressAloneWaitsForItsTimeButAPurchaseTakesItAlongAtOnce) {
  Launch();
  Save(1);
  const int before = WritesOf(SaveFile::State);
  const float seconds = 3 * DatabaseService::kStateDelaySeconds;
  FlushUntil(
      [] {
        data::HandbookItem& seen = *Store().FindState()->GetHandbookItem("Sword_A");
        seen.SetCount(seen.Count() + 1);
        Store().Update(SaveFile::State);
        return false;
      },
      seconds);
  Store().FindPlayer()->SetGold(5);
  // Only the player is marked for the purchase. The state still waiting from the frames above has
  // to go in the same pass.
  Store().Update(SaveFile::Player);
  Store().Flush();
  Store().Shutdown();
  // Three delays leave time for two or three writes of progress alone, and the purchase's pass
  // adds one.
  EXPECT_THAT(WritesOf(SaveFile::State) - before, AllOf(testing::Ge(3), testing::Le(4)));
  Launch();
  EXPECT_EQ(Store().FindPlayer()->Gold(), 5);
  // More than a hundred marks of the state went into those few writes, and the last count was not
  // lost.
  EXPECT_GT(Store().FindState()->GetHandbookItem("Sword_A")->Count(), 100);
}

}  // namespace
}  // namespace server
