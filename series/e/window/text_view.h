#pragma once
// The text window of Series E. During the exercise: the text up to the
// current hole (solved holes in blue), the hole as a short blue line and its
// punctuation, a frame round the stretch since the previous hole, the words
// up to the next hole in grey silhouette (or in clear once the four
// following words are given), the related words in red when asked. At the
// end and in the replay: the whole text with the holes highlighted.

#include "records/series_e.h"
#include "series/e/text_layout.h"

#include <QFont>
#include <QWidget>

namespace odra::exo_e {

// Measures words on the fonts the view draws with.
class FontTextMetrics final : public TextMetrics
{
public:
    int width(const Mot_E &word, int points) const override;
    int lineHeight(int points) const override;
    static QFont fontFor(const Mot_E &word, int points);
};

class TextView : public QWidget
{
public:
    TextView(const TexteSerieE &text, QWidget *parent);

    enum class Mode { Hidden, Exercise, Whole };
    struct State
    {
        Mode mode = Mode::Hidden;
        int hole = 0;               // current hole
        bool followingShown = false;
        bool relatedShown = false;
    };
    void show(const State &state);
    const State &state() const { return m_state; }
    const TextLayout &layout() const { return m_layout; }
    // Word indices of the stretch drawn after the current hole.
    std::pair<int, int> followingWords() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool isHoleWord(int word, int *hole = nullptr) const;
    bool isRelated(int word) const;
    void drawWord(QPainter &p, int i, const QColor &colour, bool silhouette) const;

    const TexteSerieE &m_text;
    TextLayout m_layout;
    State m_state;
};

} // namespace odra::exo_e
