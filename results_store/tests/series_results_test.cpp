// Counting, indexing and appending of stored results, the same for every
// series, and what a damaged, unreadable or unwritable file does.

#include "platform/texts.h"
#include "results_store/results_texts.h"
#include "series_traits.h"
#include "store_fixture.h"

#include "platform/locked_file.h"

namespace odra::testing {
namespace {

// Every file in these tests belongs to this learner. `SetAppendsAsTheNextPass` checks that learner
// `kLearner + 1` sees none of them.
constexpr int kLearner = 3;

// Runs one fixture per series traits type `S`. Files are written straight to disk with `storeRaw`,
// bypassing the store, and read back through the store with `get`.
template <typename S>
class EverySeries : public StoreTest
{
protected:
    using Record = typename S::Record;
    QString file() const { return resultsFile<S::kLetter>(kLearner); }

    // Pass `i` holds `S::make(i)` for i = 1..count, written back to back. `tail` appends raw bytes
    // after them, for example a cut-off record.
    void storeRaw(int count, const QByteArray &tail = {})
    {
        QByteArray bytes;
        for (int i = 1; i <= count; ++i)
            bytes += S::stored(S::make(i));
        writeFile(file(), bytes + tail);
    }
    // Each call builds its own `Resultat`. With index 0 the result is the number of passes;
    // otherwise it is nonzero when the pass exists.
    int get(int index, Record &r)
    {
        Resultat store;
        return S::get(store, kLearner, index, r);
    }
};

using AllSeries = ::testing::Types<SeriesA, SeriesB, SeriesC, SeriesD, SeriesE, SeriesF, SeriesT>;
// All seven series, T included, since these tests only read.
TYPED_TEST_SUITE(EverySeries, AllSeries);

// A missing file is not an error. Indices 0, 1 and -1 all return 0, the record keeps the sentinel,
// and no message is shown.
TYPED_TEST(EverySeries, NothingStoredGivesZeroAndLeavesTheRecord)
{
    const auto sentinel = TypeParam::make(99);
    for (int index : {0, 1, -1}) {
        auto r = sentinel;
        EXPECT_EQ(this->get(index, r), 0) << "index " << index;
        EXPECT_EQ(r, sentinel);
    }
    EXPECT_TRUE(this->prompts.shown().isEmpty());
}

// With three passes, index 0 returns 3 and fills in pass 3. Indices 1..3 pick that pass. Index 4
// returns 0 and leaves the record alone. Index -1 replays pass 3.
TYPED_TEST(EverySeries, IndexZeroCountsAndOthersSelectOnePass)
{
    this->storeRaw(3);
    auto r = TypeParam::make(99);
    EXPECT_EQ(this->get(0, r), 3);
    EXPECT_EQ(r, TypeParam::make(3)) << "index 0 gives the latest";
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NE(this->get(i, r), 0);
        EXPECT_EQ(r, TypeParam::make(i)) << "pass " << i;
    }
    auto untouched = TypeParam::make(99);
    EXPECT_EQ(this->get(4, untouched), 0);
    EXPECT_EQ(untouched, TypeParam::make(99));
    EXPECT_NE(this->get(-1, r), 0);
    EXPECT_EQ(r, TypeParam::make(3)) << "a negative index replays the latest";
}

TYPED_TEST(EverySeries, TrailingPartialRecordIsIgnored)
{
    // The first 7 bytes of a third record stand for a write cut off part way.
    const QByteArray half = TypeParam::stored(TypeParam::make(3)).left(7);
    this->storeRaw(2, half);
    auto r = TypeParam::make(99);
    EXPECT_EQ(this->get(0, r), 2);
    EXPECT_EQ(r, TypeParam::make(2));
    // Only whole records count: the half record is neither pass 3 nor reported.
    EXPECT_EQ(this->get(3, r), 0);
    EXPECT_TRUE(this->prompts.shown().isEmpty());
}

TYPED_TEST(EverySeries, UnreadableFileIsReportedAndReadsAsEmpty)
{
    this->storeRaw(2);
    // `section('/', -2)` keeps the last two path parts, e.g. "/x/dir/3.RES" gives "dir/3.RES".
    this->files.failOn(FileOp::Read, this->file().section('/', -2));
    auto r = TypeParam::make(99);
    EXPECT_EQ(this->get(0, r), 0);
    EXPECT_EQ(r, TypeParam::make(99));
    ASSERT_EQ(this->prompts.shown().size(), 1);
    const Message &m = this->prompts.shown().first();
    EXPECT_EQ(m.text, texts::kResultsUnreadable.toString() + this->file());
    EXPECT_EQ(m.title, texts::kFileProblemTitle.toString());
    EXPECT_EQ(m.icon, Icon::Stop);
}

// Adds `set`, also through a fresh `Resultat` for each call. Only series that have a setter take
// part.
template <typename S>
class WritableSeries : public EverySeries<S>
{
protected:
    bool set(const typename S::Record &r)
    {
        Resultat store;
        return S::set(store, kLearner, r);
    }
};

using SeriesWithSet = ::testing::Types<SeriesA, SeriesB, SeriesC, SeriesD, SeriesE, SeriesF>;
TYPED_TEST_SUITE(WritableSeries, SeriesWithSet);

// Four sets give four passes in order. The file is exactly four stored records long, so nothing is
// written besides the records.
TYPED_TEST(WritableSeries, SetAppendsAsTheNextPass)
{
    for (int i = 1; i <= 4; ++i)
        ASSERT_TRUE(this->set(TypeParam::make(i)));
    auto r = TypeParam::make(99);
    EXPECT_EQ(this->get(0, r), 4);
    for (int i = 1; i <= 4; ++i) {
        this->get(i, r);
        EXPECT_EQ(r, TypeParam::make(i)) << "pass " << i;
    }
    EXPECT_EQ(this->readFile(this->file()).size(), 4 * TypeParam::stored(r).size());
    // Another learner's file is a different file.
    Resultat store;
    EXPECT_EQ(TypeParam::get(store, kLearner + 1, 0, r), 0);
}

// The 3-byte tail is dropped, not kept in front of the new record: the file is three whole records
// and pass 3 is the new one.
TYPED_TEST(WritableSeries, NextWriteDropsAPartialRecord)
{
    this->storeRaw(2, "xyz");
    ASSERT_TRUE(this->set(TypeParam::make(3)));
    auto r = TypeParam::make(99);
    EXPECT_EQ(this->get(0, r), 3);
    EXPECT_EQ(r, TypeParam::make(3));
    EXPECT_EQ(this->readFile(this->file()).size(), 3 * TypeParam::stored(r).size());
}

TYPED_TEST(WritableSeries, FailedSaveIsReportedAndLosesNothing)
{
    this->storeRaw(2);
    const QByteArray before = this->readFile(this->file());
    // The trailing 1 makes only one save fail; the second `set` below succeeds.
    this->files.failOn(FileOp::Save, this->file().section('/', -2), 1);

    EXPECT_FALSE(this->set(TypeParam::make(3)));
    EXPECT_EQ(this->readFile(this->file()), before);
    ASSERT_EQ(this->prompts.shown().size(), 1);
    EXPECT_EQ(this->prompts.shown().first().text, texts::kResultsNotSaved.toString() + this->file());
    EXPECT_EQ(this->prompts.shown().first().icon, Icon::Stop);

    EXPECT_TRUE(this->set(TypeParam::make(3)));
    auto r = TypeParam::make(99);
    EXPECT_EQ(this->get(0, r), 3);
}

// When the existing file can't be read, `set` fails without writing. The one message is the
// not-saved text, with no separate unreadable one.
TYPED_TEST(WritableSeries, UnreadableFileIsNeverOverwritten)
{
    this->storeRaw(2);
    const QByteArray before = this->readFile(this->file());
    this->files.failOn(FileOp::Read, this->file().section('/', -2), 1);
    EXPECT_FALSE(this->set(TypeParam::make(3)));
    EXPECT_EQ(this->readFile(this->file()), before);
    EXPECT_EQ(this->prompts.texts(), QStringList{texts::kResultsNotSaved.toString() + this->file()});
}

// Another workstation holding the file: the store waits, asks, and either
// gets it or gives up without writing.
class LockedResults : public StoreTest
{
protected:
    QString file() const { return resultsFile<'B'>(kLearner); }
    // Writes one B record and has a second `LockedFile` hold it for writing, as another
    // workstation would.
    void holdLock()
    {
        writeFile(file(), SeriesB::make(1).encode());
        ASSERT_EQ(other.tryOpen(file(), LockedFile::Access::Write), LockedFile::Outcome::Ok);
    }
    LockedFile other;
};

TEST_F(LockedResults, RetryAfterTheOtherReleasesSaves)
{
    holdLock();
    // The holder lets go as soon as the question appears, so the scripted Retry finds the file
    // free.
    prompts.onShow([this](const Message &) { other.close(); });
    prompts.script({Button::Retry});

    EXPECT_TRUE(Resultat().Set_Serie_B(kLearner, SeriesB::make(2)));
    ASSERT_EQ(prompts.shown().size(), 1);
    const Message &question = prompts.shown().first();
    EXPECT_EQ(question.text, texts::kResultsLocked.toString() + file());
    EXPECT_EQ(question.title, texts::kFileProblemTitle.toString());
    EXPECT_EQ(question.icon, Icon::Stop);
    EXPECT_EQ(question.buttons, Button::Retry | Button::Cancel);
    // The test clock counts five waits before the question is asked.
    EXPECT_EQ(clock.sleeps(), 5) << "five half-second attempts before asking";
    Resultat_B r;
    EXPECT_EQ(Resultat().Get_Serie_B(kLearner, 0, r), 2);
}

// Cancel shows two messages, locked then not saved. After release the file still holds only its
// one record.
TEST_F(LockedResults, CancelGivesUpWithoutWriting)
{
    holdLock();
    prompts.script({Button::Cancel});
    EXPECT_FALSE(Resultat().Set_Serie_B(kLearner, SeriesB::make(2)));
    EXPECT_EQ(prompts.texts(), (QStringList{texts::kResultsLocked.toString() + file(),
                                            texts::kResultsNotSaved.toString() + file()}));
    other.close();
    Resultat_B r;
    EXPECT_EQ(Resultat().Get_Serie_B(kLearner, 0, r), 1);
}

// A read lock held elsewhere doesn't block a read: the count comes back 1 with no prompt.
TEST_F(LockedResults, ReadersShareTheirLock)
{
    writeFile(file(), SeriesB::make(1).encode());
    ASSERT_EQ(other.tryOpen(file(), LockedFile::Access::Read), LockedFile::Outcome::Ok);
    Resultat_B r;
    EXPECT_EQ(Resultat().Get_Serie_B(kLearner, 0, r), 1);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

} // namespace
} // namespace odra::testing
