/*
 * Checks how the cloud service copies the saved documents, hands a copy to its carrier, counts
 * refused uploads and forms patches. The fixture starts a service, changes the player's gold,
 * writes the documents and steps frames until the service has a copy. In the round trip that copy
 * goes from the service to the carrier, over a socket to the loopback server, and the answer comes
 * back through the carrier's OnFrame to the service. The waits step frames for that reason: with
 * no frame, no answer would be read.
 */
#include <chrono>
#include <thread>

#include "client/network/message_fields.h"
#include "client/network/network_core.h"
#include "data/saves/documents.h"
#include "engine/system/udp_peer.h"
#include "foundation/serialization/hash_utility.h"
#include "foundation/serialization/json_extension.h"
#include "game_support/game_test.h"
#include "game_support/loopback_game_server.h"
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

using client::LoopbackGameServer;

/// Ids that no message of the game's protocol has: the loopback server keeps a cloud copy under them.
enum class CloudMessage : uint16_t { Upload = 4301, Uploaded, Download, Downloaded };

/// Carries the service's copies to the loopback server over a socket of its own, as a cloud server's client would,
/// and hands its answers back.
class LoopbackCarrier : public Component, public ICloudStorageCarrier {
 public:
  // Returns before the link is up. The caller steps frames until Connected holds and then gives
  // the carrier to the service, because Send asserts that the peer takes the message.
  void Connect(const LoopbackGameServer& server) {
    peer.Start();
    connection = peer.Connect(EndPoint::Parse(server.kAddress, server.Port()), "cloud");
  }
  bool Connected() const { return peer.Status() == ConnectionStatus::Connected; }
  void Download() { Send(client::WriteMessage(static_cast<uint16_t>(CloudMessage::Download))); }

  void UploadCloudDocument(const std::shared_ptr<const CloudDocumentPackage>& package) override {
    ++uploads;
    Send(client::WriteMessage(static_cast<uint16_t>(CloudMessage::Upload), package));
  }
  void SyncCloudDocument(const std::shared_ptr<const data::CloudPatchPackage>&) override {
    ADD_FAILURE() << "A sync in Full mode sent a patch";
  }

  // Has to be set before the first upload, since Read passes the upload's answer straight to it.
  Ref<CloudStorageService> service;
  int uploads = 0;
  // Null until a Downloaded answer has been read, which is what the test waits for.
  std::shared_ptr<CloudDocumentPackage> downloaded;

 private:
  void OnFrame() override {
    // Empties the queue in one frame, and passes over messages of a kind other than Data.
    while (std::optional<UdpMessage> message = peer.Receive()) {
      if (message->kind == UdpMessage::Kind::Data) Read(NetBuffer(std::move(message->data)));
    }
  }
  void Read(NetBuffer message) {
    // The message has to be decoded before anything is read from it. The id comes first and the
    // fields after it, in the order in which WriteMessage put them.
    codec.DecodeMessage(message);
    switch (static_cast<CloudMessage>(message.Read<uint16_t>())) {
      case CloudMessage::Uploaded:
        return service->OnReplyUploadCloudDocument(client::ReadField<CloudStorageResult>(message));
      case CloudMessage::Downloaded:
        downloaded = client::ReadField<std::shared_ptr<CloudDocumentPackage>>(message);
        return;
      default:
        ADD_FAILURE() << "An answer that no request asks for";
    }
  }
  // Takes the buffer by value, because the codec encodes it in place before its bytes are sent.
  void Send(NetBuffer message) {
    codec.EncodeMessage(message);
    ASSERT_TRUE(peer.Send(connection, message.Data()));
  }

  UdpPeer peer{{std::string(client::NetworkCore::NetworkID)}};
  ConnectionId connection = 0;
  client::MessageCodec codec;
};

class CloudStorageTest : public GameTest {
 protected:
  // Looked for as text in the copied player document, which shows that the copy was made after the
  // change.
  static constexpr int kGold = 4321;

  std::string Path(SaveFile file) const { return PathOf(settings.dataDirectory, file); }
  std::string TextOnDisk(SaveFile file) const {
    std::string text;
    SaveHelper::ReadText(Path(file), *EncryptionService::Cipher(), [&](const std::string& read) { text = read; });
    return text;
  }
  /// Steps frames until `done`, however long the service's thread or the socket takes.
  bool StepUntil(const std::function<bool()>& done) {
    // The limit is in real time, since a number of frames says nothing of how long another thread
    // or a socket takes. The short sleep lets them run between frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more, so a condition met by the last step counts even if the deadline passed
    // meanwhile.
    return done();
  }
  /// Starts the service from an empty server copy and has it copy the documents once the player's gold is kGold.
  std::shared_ptr<const CloudDocumentPackage> SyncAChange(CloudStorageService& service) {
    service.Initialize(std::make_shared<CloudDocumentPackage>());
    Game().player->SetGold(kGold);
    // The new gold is on the disk before the sync, so the copy can be compared with the files.
    DatabaseService::Instance().UpdateAll();
    service.Sync();
    return AwaitCopy(service);
  }
  /// Until the service's thread has made a copy other than `before`.
  std::shared_ptr<const CloudDocumentPackage> AwaitCopy(
      CloudStorageService& service, const std::shared_ptr<const CloudDocumentPackage>& before = nullptr) {
    // Compares pointers and not contents: a new package with the same text ends the wait too.
    // After a timeout the caller gets `before` back, null by default, and asserts on it.
    StepUntil([&] { return service.LocalPackage() != before; });
    return service.LocalPackage();
  }

  // Has the component's own settings; a test that needs another sync period spawns a service for
  // itself.
  const Ref<CloudStorageService> cloud = SceneObject::Create("Cloud")->AddComponent<CloudStorageService>();
};

TEST_F(CloudStorageTest, AFullCopyHoldsEachDocumentsTextHashAndWritesAndComesBackAsItWent) {
  // A sync before Initialize is refused with an error, and leaves the service fit for use: the
  // same one makes the copy below.
  cloud->Sync();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CloudStorageService is not initialized.")));
  const auto local = SyncAChange(*cloud);
  ASSERT_TRUE(local);
  ASSERT_TRUE(cloud->Changed());

  const auto metadata = SaveHelper::LoadFromJson<data::Metadata>(Path(SaveFile::Metadata));
  // The order has to be that of SaveFile, because the index is cast to it below to find the file:
  // 0 is the player's and 3 the version's.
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
    // Without this, two counts that were both left at zero would pass as equal.
    EXPECT_GT(writes, 0);
  }
  EXPECT_THAT(local->player->data, HasSubstr(std::to_string(kGold)));

  // Taken before the reply, so that the last check shows the service adopting the very content
  // that was sent.
  const std::string uploaded = JsonExtension::ToJson(*local);
  EXPECT_THAT(uploaded, testing::StartsWith(R"({"player":{"docVersion":)"));
  EXPECT_THAT(uploaded, HasSubstr(R"(,"hash":")"));
  cloud->OnReplyUploadCloudDocument(CloudStorageResult::Success);
  // Writing the parsed package again gives the same text only if no member was lost or altered on
  // the way.
  const auto readBack = JsonExtension::FromJson<std::shared_ptr<CloudDocumentPackage>>(uploaded);
  EXPECT_EQ(JsonExtension::ToJson(*readBack), uploaded);
  EXPECT_EQ(JsonExtension::ToJson(*cloud->ServerPackage()), uploaded);
}

TEST_F(CloudStorageTest, ACopyGoesThroughItsCarrierToTheServerAndComesBackEqual) {
  const auto server = LoopbackGameServer::Start();
  std::shared_ptr<CloudDocumentPackage> kept;
  // Stores the package in `kept`, from which the Download handler answers. The upload has to come
  // first, or that answer would hold a null package.
  server->On(static_cast<LoopbackGameServer::RequestType>(CloudMessage::Upload), [&](NetBuffer& message) {
    kept = client::ReadField<std::shared_ptr<CloudDocumentPackage>>(message);
    server->Send(static_cast<LoopbackGameServer::AnswerType>(CloudMessage::Uploaded), CloudStorageResult::Success);
  });
  server->On(static_cast<LoopbackGameServer::RequestType>(CloudMessage::Download), [&](NetBuffer&) {
    server->Send(static_cast<LoopbackGameServer::AnswerType>(CloudMessage::Downloaded), kept);
  });
  // Only the sync asked for, however many frames the socket takes.
  const auto uploader = Spawn(R"({"CloudStorageService": {"syncPeriod": 1e9}})")->GetComponent<CloudStorageService>();
  const auto carrier = SceneObject::Create("Carrier")->AddComponent<LoopbackCarrier>();
  carrier->service = uploader;
  carrier->Connect(*server);
  ASSERT_TRUE(StepUntil([&] { return carrier->Connected(); }));

  uploader->SetCarrier(carrier);
  const auto local = SyncAChange(*uploader);
  ASSERT_TRUE(local);
  // The pointers are compared: on Success the service takes the package it sent as the server's,
  // so this holds only once the answer has come back.
  ASSERT_TRUE(StepUntil([&] { return uploader->ServerPackage() == local; })) << "the server's answer never came";
  EXPECT_EQ(carrier->uploads, 1);
  EXPECT_THAT(local->player->data, HasSubstr(std::to_string(kGold)));

  carrier->Download();
  ASSERT_TRUE(StepUntil([&] { return carrier->downloaded != nullptr; }));
  EXPECT_EQ(JsonExtension::ToJson(*carrier->downloaded), JsonExtension::ToJson(*local));
}

TEST_F(CloudStorageTest, ASyncComesByItselfEachPeriodUntilTheUploadsHaveFailedPastTheirRetries) {
  // Sync is not called here, so the copy has to come from the period of 0.5 passing in the frames
  // that AwaitCopy steps.
  const auto often = Spawn(R"({"CloudStorageService": {"syncPeriod": 0.5}})")->GetComponent<CloudStorageService>();
  const auto server = std::make_shared<CloudDocumentPackage>();
  often->Initialize(server);
  ASSERT_TRUE(AwaitCopy(*often));

  // There is no carrier in this test, which plays the server's part by calling the replies itself.
  // A refused patch leaves the server's copy as it was.
  often->OnReplySyncCloudDocument(CloudStorageResult::InvalidHash);
  EXPECT_EQ(often->Mode(), CloudStorageService::SyncMode::Full);
  EXPECT_EQ(often->ServerPackage(), server);
  for (int failure = 1; failure <= 3; ++failure) {
    // Asked before each refusal: syncing is still enabled with two refused uploads behind it, and
    // is off after the third.
    EXPECT_TRUE(often->EnableSync()) << failure;
    often->OnReplyUploadCloudDocument(CloudStorageResult::InvalidVersion);
  }
  EXPECT_FALSE(often->EnableSync());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("OnReplySyncCloudDocument, result=InvalidHash"),
                                        HasSubstr("OnReplyUploadCloudDocument, result=InvalidVersion"),
                                        HasSubstr("OnReplyUploadCloudDocument, result=InvalidVersion"),
                                        HasSubstr("OnReplyUploadCloudDocument, result=InvalidVersion")));

  // Shutdown drops the server's copy and takes the service back to where it was before Initialize,
  // so a sync is refused again.
  often->Shutdown();
  EXPECT_EQ(often->ServerPackage(), nullptr);
  often->Sync();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CloudStorageService is not initialized.")));
}

TEST_F(CloudStorageTest, APatchNamesBothWritesAndCarriesTheTextOnlyWhenItDiffers) {
  const CloudDocument server{3, HashUtility::GetMD5Hash("{}"), "{}"};
  // The same write, a later write of the same text, and the same count with another text. Either
  // difference counts as a change, but only the last one fills the diff.
  for (const auto& [data, docVersion, changed] :
       {std::tuple<std::string, int, bool>{"{}", 3, false}, {"{}", 4, true}, {"{\"gold\":1}\r\n", 3, true}}) {
    SCOPED_TRACE(data);
    // Not const, because CalculatePatch rewrites it: in the third case the text loses its carriage
    // return, and the hash is taken again from the new text.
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
  // Each of the three pairs becomes one line feed and the blank line stays, so eight characters
  // become five.
  EXPECT_EQ(CloudStorageService::FormatString("a\r\nb\r\n\r\n"), "a\nb\n\n");
}

}  // namespace
}  // namespace server
