/*
 * Checks when recipes are redone, how note lines turn into keys, and how a score joins its
 * sections. The baker tests work in a temporary folder and count the runs of their recipes, since
 * the baked files alone would not tell a redone recipe from a skipped one. The notation and score
 * tests compare the keys and beats with worked-out values.
 */
#include "bake.h"

#include <gmock/gmock.h>

#include <atomic>

#include "audio/score.h"
#include "engine/system/files.h"

namespace bake {
namespace {

namespace Files = engine::Files;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Sources lie in "words" and results in "baked" under one folder, which is removed with the
// fixture.
class BakerTest : public testing::Test {
 protected:
  BakerTest() { Files::CreateDirectories(folder + "/words"); }
  ~BakerTest() override { Files::Remove(folder); }

  /// Copies each word, and answers how many copies were made.
  int Bake(int revision = 1) {
    // Atomic, so that recipes may count even if the baker runs them on several threads.
    std::atomic<int> made = 0;
    Baker baker(folder, folder + "/baked");
    for (const std::string& source : baker.Sources("words", ".txt")) {
      baker.Add({source, {source}, revision, [&, source] {
                   // Thrown before the count goes up, so a failed recipe is not among the copies
                   // made.
                   if (baker.Read(source).empty()) throw std::runtime_error("empty");
                   ++made;
                   return std::vector<BakedFile>{{source, baker.Read(source)}};
                 }});
    }
    errors = baker.Run();
    return made;
  }

  const std::string folder = Files::CreateTemporaryDirectory();
  std::vector<std::string> errors;
};

TEST_F(BakerTest, OnlyWhatChangedIsRedoneAndNothingStaleStays) {
  for (const char* name : {"a", "b", "c"}) Files::WriteAtomically(folder + "/words/" + name + ".txt", name);
  EXPECT_EQ(Bake(), 3);
  EXPECT_EQ(Bake(), 0);
  Files::WriteAtomically(folder + "/words/a.txt", "new");
  Files::Remove(folder + "/baked/words/b.txt");
  // Two for different reasons: the source of "a" changed, and the result of "b" is gone.
  EXPECT_EQ(Bake(), 2);
  // A new revision redoes all three, although no source changed.
  EXPECT_EQ(Bake(2), 3);

  Files::Remove(folder + "/words/b.txt");
  Files::WriteAtomically(folder + "/words/c.txt", "");
  // The second run shows that a failure is not taken as done: "c" is tried and reported again. The
  // earlier results of the removed "b" and the failing "c" are both gone from the baked folder.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(Bake(2), 0);
    EXPECT_THAT(errors, ElementsAre("words/c.txt: empty"));
    EXPECT_THAT(Files::List(folder + "/baked/words"), ElementsAre("a.txt"));
  }
}

/// The recipe copies the word that "a" names, so it learns that source only as it makes its file.
int BakeFollowing(const std::string& folder) {
  int made = 0;
  std::string followed;
  Baker baker(folder, folder + "/baked");
  std::vector<std::string> sources{"words/a.txt"};
  // The source learned last time is found in the baked file itself, because sources must be named
  // before the recipe runs. On the first run there is none, and "a" stands alone.
  if (const std::optional<std::string> last = baker.ReadBaked("followed.txt")) sources.push_back(*last);
  baker.Add({.name = "follow",
             .sources = sources,
             .make =
                 [&] {
                   ++made;
                   followed = "words/" + baker.Read("words/a.txt") + ".txt";
                   baker.Read(followed);
                   return std::vector<BakedFile>{{"followed.txt", followed}};
                 },
             .madeFrom =
                 [&] {
                   // Called for what the recipe really read, so it must see `followed` as set by
                   // the run of `make`.
                   return std::vector<std::string>{"words/a.txt", followed};
                 }});
  EXPECT_THAT(baker.Run(), testing::IsEmpty());
  return made;
}

TEST_F(BakerTest, ARecipeIsRedoneWhenASourceThatItLearnedChanges) {
  const auto write = [&](const char* name, const char* text) {
    Files::WriteAtomically(folder + "/words/" + name + ".txt", text);
  };
  write("a", "b");
  write("b", "1");
  EXPECT_EQ(BakeFollowing(folder), 1);
  EXPECT_EQ(BakeFollowing(folder), 0);
  write("b", "2");
  // The baked file holds just the path, which is the same as before; the rerun comes from "b"
  // being known as a source.
  EXPECT_EQ(BakeFollowing(folder), 1);
  write("a", "c");
  write("c", "1");
  EXPECT_EQ(BakeFollowing(folder), 1);
  write("b", "3");
  // The recipe now follows "c", so a change to "b" no longer concerns it.
  EXPECT_EQ(BakeFollowing(folder), 0);
  // The removed "c" is still named by the last baked file and so is listed as a source once more.
  // The recipe must run all the same, as "a" now leads to "b".
  Files::Remove(folder + "/words/c.txt");
  write("a", "b");
  EXPECT_EQ(BakeFollowing(folder), 1);
}

std::string Played(std::string_view chords, std::string_view line) {
  std::string text;
  // Bars have two beats, and A2 is key 45, the lowest key for degrees and chords.
  for (const Note& note : Harmony(chords, 2).Play(line, ParsePitch("A2"))) {
    text += fmt::format("{}@{} ", note.key, note.start);
  }
  return text;
}

TEST(NotationTest, LinesRepeatKeepTheirLengthsAndFollowTheChords) {
  EXPECT_EQ(Played("C", "Bb3:.5 r C#4+kick:1"), "58@0 61@1 36@1 ");
  // One written bar plays twice. Over Am, 1 is 45 and 3' is 45 + 3 + 12 = 60; in the second bar 1
  // meets G at 55, and 3' meets D7 at 50 + 4 + 12 = 66.
  EXPECT_EQ(Played("Am | G D7", "1:1 3'"), "45@0 60@1 55@2 66@3 ");
  EXPECT_EQ(Played("Dm", "x:2"), "50@0 53@0 45@0 ");
  // In order: a bar too short, one too long, an unknown letter, a pitch without its octave, a
  // seventh that C lacks, a length of zero, a length that is no number, and three bars over a
  // section of two.
  for (const char* line : {"C4:1", "C4:3", "H4:2", "C:2", "7:2", "C4:0 C4:2", "C4:x", "r:2 | r | r"}) {
    EXPECT_THROW(Played("C | C", line), std::runtime_error) << line;
  }
}

TEST(ScoreTest, ASectionTakesOverFromItsLikeAndAFaultNamesItsPlace) {
  Score score{.beatsPerBar = 2,
              .instruments = {{"bass", {}}, {"flute", {}}},
              .sections = {{"verse", {.chords = "C", .lines = {{"bass", {"1:2"}}, {"flute", {"E5:2"}}}}},
                           {"coda", {.like = "verse", .chords = "G", .lines = {{"flute", {}}}}}},
              .form = {"verse", "coda"}};
  const Score::Arrangement arrangement = score.Arrange();
  EXPECT_EQ(arrangement.beats, 4);
  // The coda takes its bass line from the verse but plays it over its own chord, so the same
  // degree gives 48 and then 55.
  EXPECT_THAT(arrangement.tracks[0].notes, ElementsAre(Note{0, 2, 48, 86}, Note{2, 2, 55, 86}));
  // An empty list of lines silences the flute in the coda instead of letting the verse's line
  // through.
  EXPECT_EQ(arrangement.tracks[1].notes.size(), 1u);

  // One beat in a bar of two. The bar in the message is counted from the start of the section, not
  // of the piece.
  score.sections.At("coda").lines["flute"] = {"G5:1"};
  EXPECT_THAT([&] { score.Arrange(); }, ThrowsMessage<std::runtime_error>(HasSubstr("sections.coda: flute: bar 1")));
}

}  // namespace
}  // namespace bake
