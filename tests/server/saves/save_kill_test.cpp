#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/saves/documents.h"
#include "data/saves/game_storage_message.h"
#include "engine/system/files.h"
#include "server/rules_test.h"

extern char** environ;

namespace server {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr char kKillAtVariable[] = "WYRMVALE_KILL_AT_STEP";
constexpr char kLoseMetadataVariable[] = "WYRMVALE_KILL_LOSE_METADATA";
constexpr char kFolderVariable[] = "WYRMVALE_KILL_FOLDER_NOTE";
constexpr int kKilled = 86;
constexpr int64_t kGold = 5000;
constexpr int64_t kSoul = 300;
constexpr size_t kDigestLength = 20;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// The game's side, run in a process of its own: a hub purchase, a stored run and a run's end, and the process is
/// ended at once at the chosen rename or sync of any file. On a save whose metadata is lost first, if asked.
class SaveKillScenario : public RulesTest {};

TEST_F(SaveKillScenario, DISABLED_BuyStoreAndEndARun) {
  SetPurse(kGold, kSoul);
  Relaunch();
  if (std::string_view(std::getenv(kLoseMetadataVariable)) == "1") {
    // While the game is down, since its end writes what it holds.
    Restart();
    for (const char* name : {"Metadata.json", "_Metadata.json"}) fs::remove(fs::path(settings.dataDirectory) / name);
    StartServices();
    BeginGame();
  }
  std::ofstream(std::getenv(kFolderVariable)) << settings.dataDirectory;
  const int killAt = std::atoi(std::getenv(kKillAtVariable));
  Files::SetWriteWatcher(
      [steps = std::make_shared<std::atomic<int>>(0), killAt](std::string_view step, const std::string&) {
        if ((step == "rename" || step == "sync") && ++*steps == killAt) _exit(kKilled);
      });
  ANSWERS(UpgradePlayerLevel, ("CharacterA"), Success);
  Step();
  StartRun();
  ANSWERS(SaveDungeonData, (std::make_shared<GameStorageMessage>()), Success);
  Server().EndGameLevel(true, nullptr, false);
  Await(Facade().ReplyEndGameLevelEvent);
  Relaunch();
  // Leaves the save for the test that reads it.
  _exit(HasFailure() ? 1 : 0);
}

/// Reads a save the way another program would: with the cipher's settings from the content, OpenSSL and a JSON reader.
class SaveReader {
 public:
  SaveReader() {
    std::string services =
        ReadFile(fs::read_symlink("/proc/self/exe").parent_path() / "content/templates/System/Services.json");
    const json settings = json::parse(services, nullptr, true, true)["EncryptionService"];
    key = Derive(settings["password"], settings["passwordSalt"], settings["keySize"]);
    iv = Derive(settings["ivPassword"], settings["ivSalt"], settings["ivSize"]);
  }

  /// Null for a file that is missing or fails its digest.
  json Decode(const fs::path& path) const {
    if (!fs::exists(path)) return nullptr;
    const std::string file = ReadFile(path);
    if (file.size() < kDigestLength) return nullptr;
    const std::string body = file.substr(0, file.size() - kDigestLength);
    unsigned char digest[kDigestLength];
    unsigned int length = 0;
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(body.data()),
         body.size(), digest, &length);
    if (file.compare(body.size(), kDigestLength, reinterpret_cast<const char*>(digest), kDigestLength) != 0) {
      return nullptr;
    }
    return json::parse(Decrypt(body));
  }

  /// The metadata names the last whole pass; a staged file of that pass stands for its document. Without a metadata
  /// the documents are those in place.
  json Document(const fs::path& folder, const std::string& name, const json& count) const {
    const fs::path staged = folder / fmt::format("{0}.{1}", name, count.is_null() ? -1 : count.get<int>());
    return Decode(fs::exists(staged) ? staged : folder / name);
  }

 private:
  static std::string Derive(const std::string& phrase, const std::string& salt, int size) {
    std::string derived(size, '\0');
    PKCS5_PBKDF2_HMAC_SHA1(phrase.data(), static_cast<int>(phrase.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), 1000,
                           size, reinterpret_cast<unsigned char*>(derived.data()));
    return derived;
  }

  std::string Decrypt(const std::string& body) const {
    std::string text(body.size() + 16, '\0');
    int written = 0;
    int last = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(context, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                       reinterpret_cast<const unsigned char*>(iv.data()));
    EVP_DecryptUpdate(context, reinterpret_cast<unsigned char*>(text.data()), &written,
                      reinterpret_cast<const unsigned char*>(body.data()), static_cast<int>(body.size()));
    const bool padded = EVP_DecryptFinal_ex(context, reinterpret_cast<unsigned char*>(text.data()) + written, &last);
    EVP_CIPHER_CTX_free(context);
    if (!padded) throw std::runtime_error("bad padding");
    text.resize(written + last);
    return text;
  }

  std::string key;
  std::string iv;
};

/// What a save says of the three changes, each of which spans two documents.
struct Saved {
  int64_t gold = 0;
  int heroLevel = 0;
  int64_t soul = 0;
  int clears = 0;
  bool storedRun = false;
  bool operator==(const Saved&) const = default;
};

void PrintTo(const Saved& progress, std::ostream* out) {
  *out << fmt::format("gold {} level {} soul {} clears {} stored {}", progress.gold, progress.heroLevel, progress.soul,
                      progress.clears, progress.storedRun);
}

Saved ReadProgress(const SaveReader& reader, const fs::path& folder) {
  json metadata = reader.Decode(folder / "Metadata.json");
  if (metadata.is_null()) metadata = reader.Decode(folder / "_Metadata.json");
  const auto count = [&](const char* member) { return metadata.is_null() ? json() : metadata[member]; };
  const json player = reader.Document(folder, "Player.json", count("playerDocVersion"));
  const json inventory = reader.Document(folder, "Inventory.json", count("inventoryDocVersion"));
  const json state = reader.Document(folder, "State.json", count("stateDocVersion"));
  EXPECT_EQ(reader.Document(folder, "Version.json", count("versionDocVersion"))["saveVersion"],
            data::Version::CurrentVersion);
  int clears = 0;
  for (const auto& [levelID, level] : state["LevelItems"].items()) clears += level["ClearCount"].get<int>();
  return Saved{player["Gold"], inventory["CharacterItems"]["CharacterA"]["Level"], player["Soul"], clears,
               !player["StorageData"].get<std::string>().empty()};
}

/// The exit code, and the folder that the save was in.
std::pair<int, fs::path> RunScenario(int killAt, bool loseMetadata) {
  const fs::path note = fs::temp_directory_path() / fmt::format("save_kill_{}_{}", getpid(), killAt);
  std::vector<std::string> variables{fmt::format("{}={}", kKillAtVariable, killAt),
                                     fmt::format("{}={}", kLoseMetadataVariable, loseMetadata ? 1 : 0),
                                     fmt::format("{}={}", kFolderVariable, note.string())};
  // The test's own sharding, repeats and report are not the scenario's: sharded, its one test could fall to no shard.
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with("GTEST_")) variables.emplace_back(*variable);
  }
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  std::string program = fs::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=SaveKillScenario.DISABLED_BuyStoreAndEndARun";
  std::string disabled = "--gtest_also_run_disabled_tests";
  char* arguments[] = {program.data(), filter.data(), disabled.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data()) == 0) {
    waitpid(child, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  const fs::path folder = ReadFile(note);
  fs::remove(note);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder};
}

/// Kills the scenario at each step in turn, and reads what each kill left both as another program would and as the
/// next launch of the game does.
class SaveKillTest : public RulesTest {
 protected:
  /// The game runs on the folder from then on; the one before, which its end may still have written to, goes.
  Saved LaunchOn(const fs::path& folder) {
    const std::string before = std::exchange(settings.dataDirectory, folder.string());
    Relaunch();
    fs::remove_all(before);
    int clears = 0;
    for (const auto& [levelID, level] : RulesTest::Progress().LevelItems()) clears += level->ClearCount();
    return {Me().Gold(), Home().CharacterItems().At("CharacterA")->Level(), Me().Soul(), clears,
            !Me().StorageData().empty()};
  }

  // Each purchase, the stored run and the run's end change two documents; a save from one pass has both or neither.
  void KillAtEachStep(bool loseMetadata) {
    const SaveReader reader;
    std::vector<Saved> seen;
    int killAt = 1;
    for (;; ++killAt) {
      SCOPED_TRACE(killAt);
      const auto [code, folder] = RunScenario(killAt, loseMetadata);
      ASSERT_TRUE(code == 0 || code == kKilled) << "exit code " << code;
      const Saved progress = ReadProgress(reader, folder);
      EXPECT_EQ(LaunchOn(folder), progress) << "the game reads what the files say";
      // Other writes than the save's (the preferences, say) may fall between its steps, so the same step number can
      // land one step apart in two runs: each kill must leave one pass whole, and every pass must be met in order.
      if (std::find(seen.begin(), seen.end(), progress) == seen.end()) seen.push_back(progress);
      if (code == 0) break;
    }
    EXPECT_GT(killAt, 20);
    ASSERT_EQ(seen.size(), 4) << testing::PrintToString(seen);
    const auto [bought, stored, ended] = std::tuple(seen[1], seen[2], seen[3]);
    EXPECT_EQ(seen[0], (Saved{kGold, 1, kSoul, 0, false}));
    EXPECT_TRUE(bought.gold < kGold && bought.heroLevel == 2 && bought.soul == kSoul && bought.clears == 0);
    EXPECT_TRUE(stored.storedRun && stored.clears == 0);
    EXPECT_TRUE(ended.soul > kSoul && ended.clears == 1);
  }
};

TEST_F(SaveKillTest, AKillAtAnyRenameOrSyncLeavesTheDocumentsOfOnePass) { KillAtEachStep(false); }

// The counts begin again, and the passes that follow are as whole as any other.
TEST_F(SaveKillTest, AfterTheMetadataIsLostAKillAtAnyStepStillLeavesTheDocumentsOfOnePass) { KillAtEachStep(true); }

}  // namespace
}  // namespace server
