#include <chrono>
#include <thread>

#include "data/saves/documents.h"
#include "foundation/serialization/hash_utility.h"
#include "foundation/serialization/json_extension.h"
#include "game_support/game_test.h"
#include "server/game/offline_game.h"
#include "server/saves/cloud_storage_service.h"
#include "server/saves/database_service.h"
#include "server/saves/save_helper.h"

namespace server {
namespace {

using data::CloudDocument;
using data::CloudDocumentPackage;
using data::CloudPatch;
using data::CloudStorageResult;
using testing::ElementsAre;
using testing::HasSubstr;

class CloudStorageTest : public GameTest {
 protected:
  std::string Path(SaveFile file) const { return PathOf(settings.dataDirectory, file); }
  std::string TextOnDisk(SaveFile file) const {
    std::string text;
    SaveHelper::ReadText(Path(file), *EncryptionService::Cipher(), [&](const std::string& read) { text = read; });
    return text;
  }
  /// Steps frames until the service's thread has made a copy other than `before`, however long it takes to come.
  std::shared_ptr<const CloudDocumentPackage> AwaitCopy(
      CloudStorageService& service, const std::shared_ptr<const CloudDocumentPackage>& before = nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (service.LocalPackage() == before && std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return service.LocalPackage();
  }

  const Ref<CloudStorageService> cloud = SceneObject::Create("Cloud")->AddComponent<CloudStorageService>();
};

TEST_F(CloudStorageTest, AFullCopyHoldsEachDocumentsTextHashAndWritesAndComesBackAsItWent) {
  cloud->Sync();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CloudStorageService is not initialized.")));
  cloud->Initialize(std::make_shared<CloudDocumentPackage>());
  Game().player->SetGold(4321);
  DatabaseService::Instance().UpdateAll();
  cloud->Sync();
  const auto local = AwaitCopy(*cloud);
  ASSERT_TRUE(local);
  ASSERT_TRUE(cloud->Changed());

  const auto metadata = SaveHelper::LoadFromJson<data::Metadata>(Path(SaveFile::Metadata));
  const std::array<std::pair<std::shared_ptr<CloudDocument>, int>, 4> expected{
      {{local->player, metadata->playerDocVersion},
       {local->inventory, metadata->inventoryDocVersion},
       {local->state, metadata->stateDocVersion},
       {local->version, metadata->versionDocVersion}}};
  for (size_t index = 0; index < expected.size(); ++index) {
    const auto& [document, writes] = expected[index];
    SCOPED_TRACE(index);
    EXPECT_EQ(document->data, TextOnDisk(static_cast<SaveFile>(index)));
    EXPECT_EQ(document->hash, HashUtility::GetMD5Hash(document->data));
    EXPECT_EQ(document->docVersion, writes);
    EXPECT_GT(writes, 0);
  }
  EXPECT_THAT(local->player->data, HasSubstr("4321"));

  const std::string uploaded = JsonExtension::ToJson(*local);
  EXPECT_THAT(uploaded, testing::StartsWith(R"({"player":{"docVersion":)"));
  EXPECT_THAT(uploaded, HasSubstr(R"(,"hash":")"));
  cloud->OnReplyUploadCloudDocument(CloudStorageResult::Success);
  const auto readBack = JsonExtension::FromJson<std::shared_ptr<CloudDocumentPackage>>(uploaded);
  EXPECT_EQ(JsonExtension::ToJson(*readBack), uploaded);
  EXPECT_EQ(JsonExtension::ToJson(*cloud->ServerPackage()), uploaded);
}

TEST_F(CloudStorageTest, ASyncComesByItselfEachPeriodUntilTheUploadsHaveFailedPastTheirRetries) {
  const auto often = Spawn(R"({"CloudStorageService": {"syncPeriod": 0.5}})")->GetComponent<CloudStorageService>();
  const auto server = std::make_shared<CloudDocumentPackage>();
  often->Initialize(server);
  ASSERT_TRUE(AwaitCopy(*often));

  often->OnReplySyncCloudDocument(CloudStorageResult::InvalidHash);
  EXPECT_EQ(often->Mode(), CloudStorageService::SyncMode::Full);
  EXPECT_EQ(often->ServerPackage(), server);
  for (int failure = 1; failure <= 3; ++failure) {
    EXPECT_TRUE(often->EnableSync()) << failure;
    often->OnReplyUploadCloudDocument(CloudStorageResult::InvalidVersion);
  }
  EXPECT_FALSE(often->EnableSync());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("OnReplySyncCloudDocument, result=InvalidHash"),
                                        HasSubstr("OnReplyUploadCloudDocument, result=InvalidVersion"),
                                        HasSubstr("OnReplyUploadCloudDocument, result=InvalidVersion"),
                                        HasSubstr("OnReplyUploadCloudDocument, result=InvalidVersion")));

  often->Shutdown();
  EXPECT_EQ(often->ServerPackage(), nullptr);
  often->Sync();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CloudStorageService is not initialized.")));
}

TEST_F(CloudStorageTest, APatchNamesBothWritesAndCarriesTheTextOnlyWhenItDiffers) {
  const CloudDocument server{3, HashUtility::GetMD5Hash("{}"), "{}"};
  for (const auto& [data, docVersion, changed] :
       {std::tuple<std::string, int, bool>{"{}", 3, false}, {"{}", 4, true}, {"{\"gold\":1}\r\n", 3, true}}) {
    SCOPED_TRACE(data);
    CloudDocument local{docVersion, HashUtility::GetMD5Hash(data), data};
    CloudPatch patch;
    CloudStorageService::CalculatePatch(server, local, patch);
    EXPECT_EQ(std::pair(patch.sourceDocVersion, patch.targetDocVersion), std::pair(3, docVersion));
    EXPECT_EQ(CloudStorageService::CheckChanged(patch), changed);
    EXPECT_EQ(patch.diff.empty(), data == server.data);
    EXPECT_EQ(local.data, CloudStorageService::FormatString(data));
    EXPECT_EQ(local.hash, HashUtility::GetMD5Hash(local.data));
    EXPECT_EQ(patch.hash, patch.diff.empty() ? "" : local.hash);
  }
  EXPECT_EQ(CloudStorageService::FormatString("a\r\nb\r\n\r\n"), "a\nb\n\n");
}

}  // namespace
}  // namespace server
