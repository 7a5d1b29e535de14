/*
 * Exercises the TCouv cover window against a household whose youth library holds Series B and
 * Series T catalogues and one BMP cover, all written by the fixture before each test. Each window
 * is built from a library, a series number, a text number, a flag that is true before the exercise
 * and false after it, and a display mode. The tests find child widgets by their numeric object
 * names and read the messages recorded in prompts. Tests that need the window on screen run their
 * checks inside runModal while it executes. Printing goes to a PDF through PdfPrintSetup and, when
 * poppler's tools are installed, is read back.
 */
#include "cover/couverture.h"

#include "platform/codec.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "platform/testing/pdf_print_setup.h"
#include "platform/testing/widget_helpers.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace odra
{
namespace
{

using testing::child;
using testing::runModal;

// Series numbers as TCouv takes them; these tests pair 2 with the 'B' catalogue and 7 with the 'T'
// one, as the cut-short test pairs 4 with 'D'.
constexpr int kB = 2;
constexpr int kT = 7;
// Size of the written cover; the window must show the picture at exactly this size and be wider
// than a coverless window by more than this width.
const QSize kCoverSize{120, 160};

// A household whose youth library has a Series B catalogue of four texts,
// a Series T catalogue with first sentences, and a cover for Series B text 3.
class CoverTest : public testing::HouseholdTest
{
protected:
    // Records are written one line per field with no separator, so the reader must know that a
    // Series B record takes four lines and a Series T record in first-sentence mode takes five.
    // The first B title holds a typed break written as the four characters backslash, r,
    // backslash, n, which the window turns into a real line break. Only B text 3 gets a cover
    // here; text 2 stays without one, and text 1 gets undecodable bytes in its own test.
    CoverTest()
    {
        writeCatalogue('B', {{"b0.dib", "Le Jardin\\r\\ndes lucioles", "Équipe ODRA", "Bibliothèque ODRA pour la famille"},
                             {"b1.dib", "Titre 1", "Auteur 1", "Éditeur 1"},
                             {"b2.dib", "Titre 2", "Auteur 2", "Éditeur 2"},
                             {"b3.dib", "Les Voyageurs du canal", "Lise Marnier", "Éditions du Marronnier"}});
        writeCatalogue('T', {{"t0.dib", "Œuvres", "Anne", "Collection Tilleul", "Il était une fois."},
                             {"t1.dib", "Un", "Deux", "Trois", "Quatre"},
                             {"t2.dib", "Un", "Deux", "Trois", "Quatre"},
                             {"t3.dib", "Le Grand Meaulnes", "Alain-Fournier", "Émile-Paul", "Il arriva chez nous."}});
        writeCover(paths::bookCover(1, 'B', 3));
    }

    // Joins each record's lines with newlines and ends the record with one, then stores the whole
    // text in Windows-1252 through toWin1252, so accented fields such as "Équipe" test the
    // catalogue's decoding.
    void writeCatalogue(char series, const QList<QStringList> &records)
    {
        QString text;
        for (const QStringList &record : records)
            text += record.join(QLatin1Char('\n')) + QLatin1Char('\n');
        writeFile(paths::bookCatalogue(1, series), toWin1252(text));
    }

    // An indexed picture with its own colour table, saved as a BMP.
    static void writeCover(const QString &path)
    {
        QImage picture(kCoverSize, QImage::Format_Indexed8);
        picture.setColorTable({qRgb(128, 0, 0), qRgb(255, 240, 200), qRgb(0, 64, 128)});
        // The top 40 rows take colour 0. Below them, 20-pixel squares alternate colours 1 and 2 by
        // (x / 20 + y / 20) % 2 + 1. Pixel (5, 45) gives (0 + 2) % 2 + 1 = 1, which is rgb(255,
        // 240, 200); pixel (25, 45) gives (1 + 2) % 2 + 1 = 2, which is rgb(0, 64, 128). The
        // centring test reads both back.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, y < 40 ? 0 : (x / 20 + y / 20) % 2 + 1);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A failed save only returns from this helper and marks the test failed.
        ASSERT_TRUE(picture.save(&buffer, "BMP"));
        writeFile(path, bytes);
    }

    // Plain text of the QPlainTextEdit whose object name is the given number.
    static QString text(const TCouv &window, int id) { return child<QPlainTextEdit>(window, id)->toPlainText(); }
};

TEST_F(CoverTest, ShowsTheRecordOfItsTextWithTheCopyrightSign)
{
    // Text 3 of Series B before the exercise, in ordinary mode: edits 1002 to 1004 hold title,
    // author and publisher, with "© " before the publisher. The first-sentence edit 27, the
    // after-exercise label 1007 and the print buttons 636 and 637 do not exist.
    TCouv window(nullptr, 1, kB, 3, true, cover::kModeOrdinary);
    EXPECT_EQ(text(window, 1002), QStringLiteral("Les Voyageurs du canal"));
    EXPECT_EQ(text(window, 1003), QStringLiteral("Lise Marnier"));
    EXPECT_EQ(text(window, 1004), QStringLiteral("© Éditions du Marronnier"));
    EXPECT_EQ(window.findChild<QPlainTextEdit *>(QStringLiteral("27")), nullptr);
    EXPECT_EQ(child<QLabel>(window, 1006)->text(), QStringLiteral("Le texte qui va suivre est extrait de\u00A0:"));
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("1007")), nullptr);
    // Before the exercise there is nothing to print.
    EXPECT_EQ(window.findChild<QPushButton *>(QStringLiteral("636")), nullptr);
    EXPECT_EQ(window.findChild<QPushButton *>(QStringLiteral("637")), nullptr);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(CoverTest, FirstSentenceModeReadsFiveLineRecordsInTheSerifFont)
{
    // Text numbers count records from 0: text 0 is the first five-line record and text 3 the
    // fourth, and each record's fifth line lands in edit 27.
    TCouv first(nullptr, 1, kT, 0, true, cover::kModeFirstSentence);
    EXPECT_EQ(text(first, 1002), QStringLiteral("Œuvres"));
    EXPECT_EQ(text(first, 27), QStringLiteral("Il était une fois."));

    TCouv third(nullptr, 1, kT, 3, true, cover::kModeFirstSentence);
    EXPECT_EQ(text(third, 1002), QStringLiteral("Le Grand Meaulnes"));
    EXPECT_EQ(text(third, 1004), QStringLiteral("© Émile-Paul"));
    EXPECT_EQ(text(third, 27), QStringLiteral("Il arriva chez nous."));
    // In this mode every field edit, the first sentence included, uses Liberation Serif at 9
    // points.
    for (int id : {1002, 1003, 1004, 27}) {
        const QFont font = child<QPlainTextEdit>(third, id)->font();
        EXPECT_EQ(font.family(), QStringLiteral("Liberation Serif")) << id;
        EXPECT_EQ(font.pointSize(), 9) << id;
    }
}

TEST_F(CoverTest, ATitleInTwoPartsShowsOnTwoLinesAndFitsItsEdit)
{
    // Text 0's title carries the typed break, so its edit holds two blocks and is taller than the
    // one-line author edit.
    TCouv window(nullptr, 1, kB, 0, true, cover::kModeOrdinary);
    auto *title = child<QPlainTextEdit>(window, 1002);
    EXPECT_EQ(title->toPlainText(), QStringLiteral("Le Jardin\ndes lucioles"));
    EXPECT_EQ(title->document()->blockCount(), 2);
    EXPECT_GT(title->height(), child<QPlainTextEdit>(window, 1003)->height());
}

TEST_F(CoverTest, TheCoverShowsAtItsOwnSizeCentredInTheInsetFrame)
{
    TCouv window(nullptr, 1, kB, 3, true, cover::kModeOrdinary);
    // The checks run while the window executes, since isVisible() is only true once it is shown;
    // accept() ends the modal run.
    runModal(window, [&] {
        ASSERT_TRUE(window.hasCover());
        auto *frame = child<QFrame>(window, 1005);
        EXPECT_TRUE(frame->isVisible());
        auto *image = window.findChild<TImage *>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), kCoverSize);
        // The picture's centre must match the centre of the frame's rectangle inset by 3 pixels at
        // the top left and 6 at the bottom right.
        EXPECT_EQ(image->geometry().center(), frame->rect().adjusted(3, 3, -6, -6).center());
        // Its own colours, pixel for pixel.
        const QImage shown = image->grab().toImage();
        // Pixel (5, 5) lies within the top 40 rows, so it shows colour 0.
        EXPECT_EQ(shown.pixel(5, 5), qRgb(128, 0, 0));
        EXPECT_EQ(shown.pixel(5, 45), qRgb(255, 240, 200));
        EXPECT_EQ(shown.pixel(25, 45), qRgb(0, 64, 128));
        window.accept();
    });
}

TEST_F(CoverTest, WithoutAPictureTheWindowIsNarrowerAndStillCentred)
{
    TCouv with(nullptr, 1, kB, 3, true, cover::kModeOrdinary);
    // Text 3 has a cover and text 2 has none; each window's width is taken while it is shown.
    TCouv without(nullptr, 1, kB, 2, true, cover::kModeOrdinary);
    EXPECT_FALSE(without.hasCover());
    int withWidth = 0;
    int withoutWidth = 0;
    runModal(with, [&] {
        withWidth = with.width();
        with.accept();
    });
    runModal(without, [&] {
        withoutWidth = without.width();
        EXPECT_FALSE(child<QFrame>(without, 1005)->isVisible());
        without.accept();
    });
    // The coverless window must be narrower by more than the picture's 120 pixels.
    EXPECT_LT(withoutWidth, withWidth - kCoverSize.width());
    TCouv again(nullptr, 1, kB, 2, true, cover::kModeOrdinary);
    // Centring is checked on a fresh coverless window, which must sit within 2 pixels of the
    // working area's centre.
    EXPECT_LE(testing::distanceFromWorkingAreaCentre(again), 2);
}

TEST_F(CoverTest, APictureThatCannotBeDecodedLeavesItsAreaEmpty)
{
    // The bytes start with the BMP signature "BM" but hold no picture. The file still counts as a
    // cover, the image widget stays empty with no size, and the record still reads.
    writeFile(paths::bookCover(1, 'B', 1), QByteArray("BM not a picture"));
    TCouv window(nullptr, 1, kB, 1, true, cover::kModeOrdinary);
    ASSERT_TRUE(window.hasCover());
    auto *image = window.findChild<TImage *>();
    EXPECT_FALSE(image->hasPicture());
    EXPECT_TRUE(image->size().isEmpty());
    EXPECT_EQ(text(window, 1002), QStringLiteral("Titre 1"));
}

TEST_F(CoverTest, AMissingCatalogueIsReportedByNameAndTheWindowStillOpens)
{
    // With no B catalogue, the constructor shows one warning titled with the catalogue's path. The
    // record edits stay empty and label 1006 is hidden, yet the cover still loads and button 1
    // closes the window.
    QFile::remove(paths::bookCatalogue(1, 'B'));
    TCouv window(nullptr, 1, kB, 3, true, cover::kModeOrdinary);
    ASSERT_EQ(prompts.shown().size(), 1);
    const Message &message = prompts.shown().first();
    EXPECT_EQ(message.title, paths::bookCatalogue(1, 'B'));
    EXPECT_EQ(message.text, QStringLiteral("Le fichier qui contient les aides ne peut pas être ouvert…"));
    EXPECT_EQ(message.icon, Icon::Warning);
    EXPECT_FALSE(window.catalogueRead());
    EXPECT_TRUE(text(window, 1002).isEmpty());
    EXPECT_TRUE(text(window, 1004).isEmpty());
    runModal(window, [&] {
        EXPECT_FALSE(child<QLabel>(window, 1006)->isVisible());
        EXPECT_TRUE(window.hasCover());
        child<QPushButton>(window, 1)->click();
    });
    EXPECT_FALSE(window.isVisible());
}

TEST_F(CoverTest, ARecordCutShortIsReportedWithItsFile)
{
    // Series D (series 4) catalogue whose second record stops after two of its four lines. The
    // title still reads "Dernier", and one message names text 1 and then the file, after a
    // no-break space and CRLF.
    writeFile(paths::bookCatalogue(1, 'D'), toWin1252(QStringLiteral("d0.dib\nTitre\nAuteur\nÉd.\nd1.dib\nDernier")));
    TCouv window(nullptr, 1, 4, 1, true, cover::kModeOrdinary);
    EXPECT_EQ(text(window, 1002), QStringLiteral("Dernier"));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("La référence du texte 1 manque dans le fichier\u00A0:\r\n") +
                                           paths::bookCatalogue(1, 'D')});
}

TEST_F(CoverTest, AfterTheExerciseTheReferencePrintsAsTheJobImpression)
{
    const QString pdf = temp.filePath(QStringLiteral("reference.pdf"));
    testing::PdfPrintSetup printer(pdf);
    // After the exercise (flag false), label 1007 replaces 1006 and print button 636 appears.
    TCouv window(nullptr, 1, kB, 3, false, cover::kModeOrdinary);
    EXPECT_EQ(child<QLabel>(window, 1007)->text(), QStringLiteral("Le texte précédent est extrait de\u00A0:"));
    EXPECT_EQ(window.findChild<QPushButton *>(QStringLiteral("637")), nullptr); // Series T only
    runModal(window, [&] {
        child<QPushButton>(window, 636)->click();
        window.accept();
    });
    // Clicking 636 asks the print setup once and writes the PDF without any message.
    EXPECT_EQ(printer.asked, 1);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(prompts.shown().isEmpty());

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // Without poppler-utils the test is skipped after the file checks, so only the printed content
    // goes unchecked.
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
        GTEST_SKIP() << "poppler-utils missing: the PDF's content is not read";
    QProcess read;
    read.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(read.waitForFinished());
    // The extraction spaces tabbed text unevenly: compare without spaces.
    const QString printed =
        QString::fromUtf8(read.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
    // Each field is printed after its label and a colon; once all whitespace is removed, the title
    // reads "Titre:LesVoyageursducanal".
    for (const char *expected : {"Titre:LesVoyageursducanal", "Auteur:LiseMarnier", "Éditeur:ÉditionsduMarronnier", "Série:B"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(expected))) << expected << " in " << printed.toStdString();
    read.start(pdfinfo, {pdf});
    ASSERT_TRUE(read.waitForFinished());
    // pdfinfo lists the file's metadata, where "Impression" must appear as the print job's name.
    EXPECT_TRUE(QString::fromUtf8(read.readAllStandardOutput()).contains(QStringLiteral("Impression")));
}

TEST_F(CoverTest, ACancelledPrintPrintsNothing)
{
    const QString pdf = temp.filePath(QStringLiteral("cancelled.pdf"));
    testing::PdfPrintSetup printer(pdf);
    // When the print dialog is refused, print() returns false, writes no file and shows no
    // message.
    printer.accept = false;
    TCouv window(nullptr, 1, kB, 3, false, cover::kModeOrdinary);
    EXPECT_FALSE(window.print());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(CoverTest, TheNetworkButtonOfSeriesTShowsTheQuestionFileAsANetwork)
{
    // The T catalogue is replaced by one four-line record for text 0. The question file holds
    // three sentences, each ending in a letter, then a blank line and one sentence ending in a
    // slash.
    writeFile(paths::bookCatalogue(1, 'T'), toWin1252(QStringLiteral("t0\nTitre\nAuteur\nÉd.\n")));
    writeFile(
        paths::seriesText(1, 'T', 0, QStringLiteral("Que")),
        toWin1252(QStringLiteral("Le loup a faim. V\r\nIl pleut. F\r\nIl a dix ans. N\r\n\r\nLe loup court./\r\n")));
    TCouv window(nullptr, 1, kT, 0, false, cover::kModeOrdinary);
    QString shown;
    runModal(window, [&] {
        // Clicking 637 opens the network window modally and does not return until that window
        // closes, so this check is queued first. It waits for the network window to become the
        // active modal widget, copies the text of edit 1021 and accepts the window, which lets the
        // click return.
        QTimer::singleShot(0, &window, [&] {
            if (QTest::qWaitFor([] { return qobject_cast<Fenetre_Reseau *>(QApplication::activeModalWidget()); })) {
                auto *network = qobject_cast<Fenetre_Reseau *>(QApplication::activeModalWidget());
                shown = child<QPlainTextEdit>(*network, 1021)->toPlainText();
                network->accept();
            }
        });
        child<QPushButton>(window, 637)->click();
        window.accept();
    });
    // toPlainText() gives the no-break space after "RÉSEAU" back as a plain one.
    EXPECT_TRUE(
        shown.startsWith(QStringLiteral("\n\n  ") + QString(9, QChar(0x2014)) + QStringLiteral("\nRÉSEAU : \n")))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\n• Il a dix ans.\n• Le loup court."))) << shown.toStdString();

    // Without the question file: a message naming it, and no window.
    QFile::remove(paths::seriesText(1, 'T', 0, QStringLiteral("Que")));
    // With the question file gone, a direct call shows one message titled with that file's path.
    window.openNetwork();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().title, paths::seriesText(1, 'T', 0, QStringLiteral("Que")));
    EXPECT_EQ(prompts.shown().first().text,
              QStringLiteral("Le fichier qui contient les questions ne peut pas être ouvert…"));
}

TEST_F(CoverTest, TheNetworkButtonBelongsToOrdinarySeriesTOnly)
{
    // In first-sentence mode, a Series T window after the exercise offers printing (636) but not
    // the network (637).
    TCouv firstSentence(nullptr, 1, kT, 3, false, cover::kModeFirstSentence);
    EXPECT_NE(firstSentence.findChild<QPushButton *>(QStringLiteral("636")), nullptr);
    EXPECT_EQ(firstSentence.findChild<QPushButton *>(QStringLiteral("637")), nullptr);
}

TEST_F(CoverTest, AfficheCouvertureReturnsWhenTheLearnerCloses)
{
    // Affiche_Couverture blocks in its own modal run, so the close is queued beforehand: once a
    // TCouv is the active modal widget, its button 1 is clicked.
    QTimer::singleShot(0, [] {
        if (!QTest::qWaitFor([] { return qobject_cast<TCouv *>(QApplication::activeModalWidget()); }))
            return;
        if (auto *window = qobject_cast<TCouv *>(QApplication::activeModalWidget()))
            child<QPushButton>(*window, 1)->click();
    });
    Affiche_Couverture(nullptr, 1, kB, 3, true, cover::kModeOrdinary);
    // After the call returns, no modal widget is left.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// While the cover is open, clicks on the program's other windows are
// dropped; those on the cover and on a message it opens go through; Enter
// closes it.
TEST_F(CoverTest, ClicksOutsideTheCoverAreDroppedWhileItIsOpen)
{
    int pressed = 0;
    // Counts the presses that reach it, through the caller's int.
    class Counting final : public QWidget
    {
    public:
        explicit Counting(int &count) : m_count(count) {}

    protected:
        void mousePressEvent(QMouseEvent *) override { ++m_count; }

    private:
        int &m_count;
    } target(pressed);
    target.resize(200, 100);
    target.show();
    TCouv window(nullptr, 1, kB, 3, true, cover::kModeOrdinary);
    QMessageBox message;
    // The message box is parented to the cover as a separate dialog, so it counts as a window the
    // cover opened.
    message.setParent(&window, Qt::Dialog);
    bool messageClicked = false;
    QObject::connect(message.addButton(QMessageBox::Ok), &QAbstractButton::pressed, [&] { messageClicked = true; });
    const int result = runModal(window, [&] {
        // While the cover runs, a click on the other window must not reach it, but the message's
        // OK button must still take its press.
        QTest::mouseClick(&target, Qt::LeftButton);
        EXPECT_EQ(pressed, 0) << "a click beside the cover";
        message.show();
        QTest::mouseClick(message.buttons().first(), Qt::LeftButton);
        EXPECT_TRUE(messageClicked) << "a message over the cover takes its clicks";
        message.hide();
        // Button 1 is the default, so Enter accepts the cover and runModal returns
        // QDialog::Accepted.
        EXPECT_TRUE(child<QPushButton>(window, 1)->isDefault());
        QTest::keyClick(&window, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // Once the cover is closed, clicks reach the other window again.
    QTest::mouseClick(&target, Qt::LeftButton);
    EXPECT_EQ(pressed, 1) << "once the cover is closed";
}

} // namespace
} // namespace odra
