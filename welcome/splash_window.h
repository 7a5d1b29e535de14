#pragma once
// The splash window: a picture framed by four coloured bands above a white
// panel with the program's name, without border or caption.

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

    bool showsInstalledPicture() const { return !m_picture.isNull(); }
    // Where the picture goes, inside the bands and above the name panel.
    static QRect pictureArea();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

} // namespace odra::welcome
