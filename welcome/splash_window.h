#pragma once
// The splash window: a picture framed by four coloured bands above a white
// panel with the program's name, without border or caption. It stays on top
// while the program loads, but steps aside as soon as a modal window opens:
// a message or a question under the splash would leave the program looking
// frozen, every click refused.

#include <QImage>
#include <QWidget>

namespace odra::welcome {

class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize kClientSize{312, 340};
    static constexpr int kBand = 6;
    static constexpr int kNamePanelHeight = 77;

    // Loads the installation's picture (odra'fam4.bmp); without it the
    // window shows a picture of its own.
    explicit SplashWindow(QWidget *parent = nullptr);
    ~SplashWindow() override;

    bool showsInstalledPicture() const { return !m_picture.isNull(); }
    // Where the picture goes, inside the bands and above the name panel.
    static QRect pictureArea();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QImage m_picture;
};

} // namespace odra::welcome
