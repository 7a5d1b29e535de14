/*
 * Builds and runs the modal book cover dialog and its Series T network dialog. TCouv lays out a
 * bold label, read-only fields, buttons and a picture frame. readReference then decodes the series
 * catalogue from Windows-1252 and fills the fields, and setUpPicture sizes the frame to the cover
 * bitmap held by a TImage. The fields must exist before readReference writes to them, and the
 * fixed size constraint is set only once both steps have filled the layout. After the exercise,
 * print draws the reference with cover::printLines. For a Series T text in ordinary mode,
 * openNetwork shows the question file, passed through cover::networkText, in a Fenetre_Reseau.
 */
#include "cover/couverture.h"

#include "cover/cover_texts.h"
#include "platform/codec.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/texts.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/print_setup.h"
#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/window_placement.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>

namespace odra
{

namespace
{

constexpr int kNetworkBand = 4; // the frame of the network window
const QColor kBackground{204, 209, 141};
// The picture sits in its frame 3 pixels from the left and top, 6 from the
// right and bottom.
constexpr QMargins kPictureInset{3, 3, 6, 6};
const QSize kEmptyPictureArea{150, 200};
constexpr int kFieldWidth = 340;

// Sets the text and fixes the edit's height to fit it, with no scrolling.
void setText(QPlainTextEdit *edit, const QString &text, int minimumLines)
{
    edit->setPlainText(text);
    // The line count is the number of line feeds plus one, and never below minimumLines. For
    // example, "a\nb" with a minimum of 1 gives 2 lines, and an empty text with a minimum of 4
    // gives 4.
    const int lines = std::max<int>(minimumLines, text.count(QLatin1Char('\n')) + 1);
    // Vertical room outside the text: frame and document margin at top and bottom, plus 2 pixels.
    // For example, a frame width of 1 and a margin of 4 give 2*(1+4)+2 = 12.
    const int frame = 2 * (edit->frameWidth() + int(edit->document()->documentMargin())) + 2;
    edit->setFixedHeight(lines * edit->fontMetrics().lineSpacing() + frame);
}

} // namespace

// ---------------------------------------------------------------------------

TImage::TImage(QWidget *parent, QRect area, const QString &path) : QWidget(parent), m_path(path), m_area(area)
{
    // The grey background fills the widget's geometry, which is the picture's own size.
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, colours::lightGrey);
    setPalette(look);
    // Indexed pictures keep their own colour table in the image.
    if (const std::optional<QByteArray> bytes = env().files().readAll(m_path))
        m_picture = QImage::fromData(*bytes, "BMP");
    // A null image means the file could not be read or did not decode as a BMP.
    if (m_picture.isNull())
        beep();
    setArea(area);
}

// Gives the widget the picture's size and moves it so the two centres coincide.
void TImage::setArea(QRect area)
{
    m_area = area;
    // Without a picture the widget gets a zero size, so it takes no room and nothing in it can be
    // seen.
    const QSize size = hasPicture() ? m_picture.size() : QSize(0, 0);
    // QRect centres round down. For example, a 100x50 picture in a 150x200 area at (3,3) has
    // centres (77,102) and (49,24), so it moves by (28,78).
    setGeometry(QRect(QPoint(0, 0), size).translated(area.center() - QRect(QPoint(0, 0), size).center()));
}

void TImage::paintEvent(QPaintEvent *)
{
    // Painting at the origin is enough because setArea has already made the widget exactly the
    // size of the picture.
    if (!hasPicture())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
}

// ---------------------------------------------------------------------------

TCouv::TCouv(QWidget *parent, int library, int series, int text, bool before, long mode)
    : QDialog(parent), m_library(library), m_series(series), m_text(text), m_before(before), m_mode(mode)
{
    setWindowTitle(texts::kCoverTitle.toString());
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, kBackground);
    setPalette(look);

    auto *columns = new QHBoxLayout(this);
    // The margins leave kFrameBand free on each side for the bands that paintEvent draws.
    columns->setContentsMargins(kFrameBand + 10, kFrameBand + 8, kFrameBand + 10, kFrameBand + 8);
    columns->setSpacing(14);

    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    columns->addLayout(left);
    m_label = new QLabel(cover::extractLabel(before), this);
    // Every widget gets its numeric id as an object name; the same is done for the separator,
    // frame and buttons further down.
    m_label->setObjectName(QString::number(before ? 1006 : 1007));
    QFont bold = m_label->font();
    bold.setBold(true);
    m_label->setFont(bold);
    left->addWidget(m_label);
    left->addSpacing(6);

    m_title = addField(left, texts::kCoverBookTitle, 1002, 1);
    m_author = addField(left, texts::kCoverAuthor, 1003, 1);
    m_publisher = addField(left, texts::kCoverPublisher, 1004, 1);
    // m_sentence is created only in first-sentence mode and stays null otherwise; readReference
    // tests it before writing.
    if (mode == cover::kModeFirstSentence) {
        m_sentence = addField(left, texts::kCoverFirstSentence, 27, 4);
        m_sentence->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
    // This condition must keep the first-sentence test, because the loop below also dereferences
    // m_sentence.
    if (mode == cover::kModeFirstSentence && series == 7) {
        QFont serif(QString::fromLatin1(kClearTextFamily));
        serif.setPointSize(9);
        for (QPlainTextEdit *edit : {m_title, m_author, m_publisher, m_sentence})
            edit->setFont(serif);
    }
    left->addStretch(1);

    auto *separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("1001"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    left->addSpacing(6);
    left->addWidget(separator);

    auto *buttons = new QHBoxLayout;
    left->addLayout(buttons);
    buttons->addStretch(1);
    // Printing, and the network window, are offered only after the exercise.
    if (!before) {
        auto *printButton = new QPushButton(texts::kCoverPrint.toString(), this);
        printButton->setObjectName(QStringLiteral("636"));
        connect(printButton, &QPushButton::clicked, this, [this] { print(); });
        buttons->addWidget(printButton);
        // The network button appears only for Series T in ordinary mode.
        if (series == 7 && mode == cover::kModeOrdinary) {
            auto *networkButton = new QPushButton(texts::kCoverNetwork.toString(), this);
            networkButton->setObjectName(QStringLiteral("637"));
            connect(networkButton, &QPushButton::clicked, this, &TCouv::openNetwork);
            buttons->addWidget(networkButton);
        }
    }
    auto *close = new QPushButton(QStringLiteral("OK"), this);
    close->setObjectName(QStringLiteral("1"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);

    m_pictureFrame = new QFrame(this);
    m_pictureFrame->setObjectName(QStringLiteral("1005"));
    m_pictureFrame->setFrameShape(QFrame::Box);
    m_pictureFrame->setFrameShadow(QFrame::Sunken);
    columns->addWidget(m_pictureFrame, 0, Qt::AlignTop);

    // Both calls need the fields and the frame made above. If the catalogue cannot be read, the
    // fields stay empty at their minimum heights.
    readReference();
    setUpPicture(m_pictureFrame);
    // With a fixed size constraint the dialog takes the layout's size hint, which the fixed field
    // heights and the picture frame decide. So it has to come after both are set.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centreOnFirstShow(this, close);
}

// Adds a caption and a read-only, non-scrolling edit. The edit starts empty but already has the
// height of `lines` lines, so the layout is right even when no reference is read.
QPlainTextEdit *TCouv::addField(QVBoxLayout *layout, QStringView caption, int id, int lines)
{
    auto *label = new QLabel(caption.toString(), this);
    auto *edit = new QPlainTextEdit(this);
    edit->setObjectName(QString::number(id));
    edit->setReadOnly(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setMinimumWidth(kFieldWidth);
    QPalette look = edit->palette();
    look.setColor(QPalette::Base, Qt::white);
    look.setColor(QPalette::Text, colours::lightBlue);
    edit->setPalette(look);
    label->setBuddy(edit);
    layout->addWidget(label);
    layout->addWidget(edit);
    setText(edit, QString(), lines);
    return edit;
}

void TCouv::readReference()
{
    const char letter = cover::seriesLetter(m_series);
    // An unknown series has no letter. '?' only builds a path to show in the message; that path is
    // never read.
    const QString path = paths::bookCatalogue(m_library, letter ? letter : '?');
    // An unknown series gives nullopt here, so it takes the same unreadable path as a missing
    // catalogue file.
    const std::optional<QByteArray> bytes = letter ? env().files().readAll(path) : std::nullopt;
    if (!bytes) {
        // Hiding the label leaves empty fields without the "extrait de" line above them.
        m_label->hide();
        env().prompts().show(Message{
            path, texts::kCoverCatalogueUnreadable.toString(), Icon::Warning, Button::Ok, Button::None, {}, this});
        return;
    }
    // Set once the bytes are read, even if the text's record later proves incomplete.
    m_catalogueRead = true;
    m_reference = cover::readReference(fromWin1252(*bytes), m_text, m_mode);
    setText(m_title, m_reference.title, 1);
    setText(m_author, m_reference.author, 1);
    // The publisher is shown with "© " in front. Printing uses m_reference.publisher as it stands.
    setText(m_publisher, cover::publisherLine(m_reference.publisher), 1);
    if (m_sentence)
        setText(m_sentence, m_reference.firstSentence, 4);
    // An incomplete record still fills whatever fields it has, then warns. The message ends with a
    // line break, so the catalogue path starts a new line.
    if (!m_reference.complete)
        env().prompts().show(Message{texts::kFileProblemTitle.toString(),
                                     texts::kCoverReferenceMissing.toString().arg(m_text) + path,
                                     Icon::Warning,
                                     Button::Ok,
                                     Button::None,
                                     {},
                                     this});
}

void TCouv::setUpPicture(QFrame *pictureFrame)
{
    const char letter = cover::seriesLetter(m_series);
    // An unknown series gets an empty path, which the test below treats like a missing file.
    m_picturePath = letter ? paths::bookCover(m_library, letter, m_text) : QString();
    // Without a picture file the window keeps only its left part.
    if (m_picturePath.isEmpty() || !env().files().exists(m_picturePath)) {
        pictureFrame->hide();
        return;
    }
    m_image = new TImage(pictureFrame, QRect(), m_picturePath);
    // An undecodable picture still keeps a 150x200 empty area, so the frame stays visible at a set
    // size.
    const QSize picture = m_image->hasPicture() ? m_image->picture().size() : kEmptyPictureArea;
    // grownBy adds the inset on both sides. For example, a 120x160 picture gives a 129x169 frame
    // (3+6 added to each dimension).
    pictureFrame->setFixedSize(picture.grownBy(kPictureInset));
    // The area left inside the frame is exactly the picture's size, at (3,3), so setArea's
    // centring places the picture at the inset.
    m_image->setArea(pictureFrame->rect().marginsRemoved(kPictureInset));
}

void TCouv::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The automatic background fill has already painted kBackground; only the bands are drawn
    // here.
    paintFrameBands(painter, rect(), kFrameBand); // on the cover's own background
}

bool TCouv::print()
{
    QPrinter printer;
    printer.setDocName(texts::kCoverPrintJob.toString());
    // A cancelled or failed printer dialog returns false without any message.
    if (!printSetup().askPrinter(printer, this))
        return false;
    printer.setDocName(texts::kCoverPrintJob.toString());
    QPainter painter;
    if (!painter.begin(&printer)) {
        env().prompts().inform(texts::kErrorTitle.toString(), texts::kCoverNotPrinted.toString(), Icon::Warning, this);
        return false;
    }
    QFont font(QString::fromLatin1(kClearTextFamily));
    font.setPointSize(12);
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    QTextOption option;
    // One tab stop, at the width of "Auteur" and four spaces, so the values after the tabs start
    // in one column.
    option.setTabStopDistance(metrics.horizontalAdvance(QStringLiteral("Auteur    ")));
    option.setWrapMode(QTextOption::WordWrap);
    // Resolution is in dots per inch, so this margin is one inch in device pixels; at 600 dpi it
    // is 600.
    const int margin = printer.resolution(); // an inch round the text
    const qreal width = printer.width() - 2 * margin;
    qreal y = margin;
    for (const QString &line : cover::printLines(m_reference, m_series)) {
        // Each line gets a box from the current y to the page bottom. boundingRect measures its
        // wrapped height, and y then moves down by that height plus half a line of spacing.
        const QRectF box(margin, y, width, printer.height() - y);
        const QRectF used = painter.boundingRect(box, line, option);
        painter.drawText(box, line, option);
        y += used.height() + metrics.lineSpacing() / 2;
    }
    // Success needs both a clean end of painting and a printer not left in its error state; either
    // failure gives the same message as a failed begin.
    const bool done = painter.end() && printer.printerState() != QPrinter::Error;
    if (!done)
        env().prompts().inform(texts::kErrorTitle.toString(), texts::kCoverNotPrinted.toString(), Icon::Warning, this);
    return done;
}

void TCouv::openNetwork()
{
    // The question file is always looked up in Series T under the window's text number, with the
    // "Que" kind.
    const QString path = paths::seriesText(m_library, 'T', m_text, QStringLiteral("Que"));
    const std::optional<QByteArray> bytes = env().files().readAll(path);
    if (!bytes) {
        env().prompts().show(Message{
            path, texts::kQuestionFileUnreadable.toString(), Icon::Warning, Button::Ok, Button::None, {}, this});
        return;
    }
    // The network dialog runs modally on the stack and is destroyed when it closes.
    Fenetre_Reseau network(this, cover::networkText(fromWin1252(*bytes)));
    network.exec();
}

// ---------------------------------------------------------------------------

Fenetre_Reseau::Fenetre_Reseau(QWidget *parent, const QString &text) : QDialog(parent)
{
    setWindowTitle(texts::kNetworkTitle.toString());
    paintWhite(this);
    auto *layout = new QVBoxLayout(this);
    // The 10-pixel margins (the 4-pixel band plus 6) keep the edit clear of the frame that
    // paintEvent draws.
    layout->setContentsMargins(kNetworkBand + 6, kNetworkBand + 6, kNetworkBand + 6, kNetworkBand + 6);
    auto *edit = new QPlainTextEdit(this);
    edit->setObjectName(QStringLiteral("1021"));
    edit->setReadOnly(true);
    edit->setFrameShape(QFrame::NoFrame);
    QFont sans(QStringLiteral("Liberation Sans"));
    sans.setPixelSize(11);
    edit->setFont(sans);
    QPalette look = edit->palette();
    look.setColor(QPalette::Base, Qt::white);
    edit->setPalette(look);
    edit->setPlainText(displayText(text));
    layout->addWidget(edit);
    // A fixed starting size; the text scrolls inside the edit instead of sizing the window.
    resize(440, 480);
    centreOnFirstShow(this, edit);
}

void Fenetre_Reseau::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The pen is centred on its path. Insetting the rectangle by half the band makes the 4-pixel
    // stroke cover exactly the outermost 4 pixels, and the miter join keeps the corners square.
    QPen pen(colours::lightBlue, kNetworkBand);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(
        QRectF(rect()).adjusted(kNetworkBand / 2.0, kNetworkBand / 2.0, -kNetworkBand / 2.0, -kNetworkBand / 2.0));
}

// ---------------------------------------------------------------------------

void Affiche_Couverture(QWidget *parent, int library, int series, int text, bool before, long mode)
{
    // Built on the stack, so the window and its child widgets are freed when exec returns.
    TCouv window(parent, library, series, text, before, mode);
    window.exec();
}

} // namespace odra
