// Another workstation holding the roster: a second real process with an
// exclusive lock on the file, released on request.

#include "platform/texts.h"
#include "roster/roster_texts.h"
#include "roster/tests/roster_fixture.h"

#include <QProcess>

namespace odra::testing {
namespace {

// Runs the lock-holder program as a second real process that takes an exclusive flock on the path.
// The lock lasts until release() or destruction.
class LockHolder
{
public:
    // start() does not wait for the child, so nothing may rely on the lock until
    // waitUntilHolding() returns true.
    explicit LockHolder(const QString &path)
    {
        m_process.start(QStringLiteral(ODRA_LOCK_HOLDER), {path});
    }
    ~LockHolder()
    {
        release();
        // A child that is still running after release(), for instance one that never reached its
        // getline, is killed. A failed test therefore never leaves the roster locked.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // True once the other process says it holds the lock.
    bool waitUntilHolding()
    {
        // A line may arrive in several pieces, so this keeps waiting until a whole line is
        // buffered. Each wait allows 10 s, and a timeout gives false.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return false;
        }
        // The child prints this word only after flock succeeded. A usage or perror message goes to
        // stderr, so the wait times out instead.
        return QString::fromUtf8(m_process.readLine()).trimmed() == QStringLiteral("verrouillé");
    }

    void release()
    {
        // m_released lets the prompt callback, the test body and the destructor all call
        // release(), while the child is written to only once.
        if (m_released || m_process.state() == QProcess::NotRunning)
            return;
        m_released = true;
        m_process.write("\n");
        m_process.closeWriteChannel();
        // Waiting for the child to exit means its unlock and close have happened, so the store's
        // next attempt finds the roster free.
        m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
    bool m_released = false;
};

using LockingTest = RosterTest;

// The writer meets a held lock, sleeps five times at 500 ms by the fixture's clock, then asks
// once. The prompt callback drops the lock while the question shows, so the scripted Retry
// succeeds and Marie lands in the only slot.
TEST_F(LockingTest, WriterAsksOnceAfterFiveAttemptsThenSucceeds)
{
    writeFile(paths::roster(), QByteArray());
    LockHolder holder(paths::roster());
    ASSERT_TRUE(holder.waitUntilHolding());

    // Releasing from inside onShow stands for the other workstation finishing while the user reads
    // the question.
    prompts.onShow([&](const odra::Message &shown) {
        if (shown.text == texts::kRosterLockedWrite)
            holder.release();
    });
    prompts.script({Button::Retry});

    EXPECT_EQ(enrol(QStringLiteral("Dupont"), QStringLiteral("Marie")), 0);

    ASSERT_EQ(prompts.shown().size(), 1);
    const odra::Message &question = prompts.shown()[0];
    EXPECT_EQ(question.text, texts::kRosterLockedWrite.toString());
    EXPECT_TRUE(question.title.isEmpty());
    EXPECT_EQ(question.icon, Icon::Stop);
    EXPECT_EQ(question.buttons, Button::Retry | Button::Cancel);
    EXPECT_EQ(question.owner, nullptr);
    // Five counted sleeps of 500 ms each make 2500 ms, with no real waiting.
    EXPECT_EQ(clock.sleeps(), 5);
    EXPECT_EQ(clock.elapsedMs(), 5 * 500);
    EXPECT_EQ(rosterSlots(), 1);
}

// With the lock never released, three Cancels answer two write questions and then one read
// question, each after five attempts, which makes 15 sleeps.
TEST_F(LockingTest, GivingUpWritesNothingAndLeavesTheBufferAsItWas)
{
    enrol(QStringLiteral("Martin"), QStringLiteral("Paul"));
    const QByteArray before = rosterBytes();
    // Action_Nom(0, true) fills the store's buffer from the roster, so slot 0 is Martin's before
    // the lock is taken.
    ASSERT_EQ(store.Action_Nom(0, true)->learner, 0);

    LockHolder holder(paths::roster());
    ASSERT_TRUE(holder.waitUntilHolding());
    prompts.script({Button::Cancel, Button::Cancel, Button::Cancel});

    EXPECT_EQ(enrol(QStringLiteral("Petit"), QStringLiteral("Jean")), kNoNewSlot);
    store.Set_Serie_Suivante(0, 1, 30.0);
    const Donnees_Nom *buffer = store.Action_Nom(0, true);

    // The buffer still holds Martin's record from before the lock was taken, not the end-of-roster
    // value of -1.
    EXPECT_EQ(buffer->learner, 0); // not the end marker: nothing was read
    EXPECT_EQ(buffer->familyName, QStringLiteral("Martin"));
    EXPECT_EQ(prompts.texts(), QStringList({texts::kRosterLockedWrite.toString(),
                                            texts::kRosterLockedWrite.toString(),
                                            texts::kRosterLockedRead.toString()}));
    EXPECT_EQ(prompts.shown()[2].title, paths::roster());
    EXPECT_EQ(clock.sleeps(), 15);

    // The file is compared only after the holder exits. The holder never writes, so identical
    // bytes show the store wrote nothing.
    holder.release();
    EXPECT_EQ(rosterBytes(), before);
}

} // namespace
} // namespace odra::testing
