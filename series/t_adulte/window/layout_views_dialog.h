#pragma once
// The layout-views activity of the adult series.

#include "series/t_adulte/window/activity_dialog.h"

#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;

namespace odra {

// Layout views ("25040"). First mode: the whole page ("Fond") and the four
// views "24995", "24996", "24998", "24999" to name with the buttons
// "14901".."14904". Later modes: one view large, and the panel ("Tableau 1"
// .. "Tableau 5", choices "25071".."25075", texts "25049", "25054", "25059",
// "25060", "25061") that holds that part of the text read.
class LayoutViewsDialog : public AdultActivityDialog
{
    Q_OBJECT
public:
    // view: -1 in the first mode, else the view (0 to 3) asked about.
    // nameOrder: the view whose part each name button shows, so the buttons
    // do not stand in the order of the views.
    LayoutViewsDialog(adult::LayoutBlock block, int view, bool formal, bool corrections,
                      std::array<int, adult::kViews> nameOrder = {0, 1, 2, 3}, QWidget *parent = nullptr);
    const adult::LayoutBlock &block() const { return m_block; }
    bool firstMode() const { return m_view < 0; }
    // First mode: the view the next name goes to, and the names given.
    void selectView(int view);
    int selectedView() const { return m_selected; }
    void name(adult::Part part);
    const std::array<std::optional<adult::Part>, adult::kViews> &names() const { return m_names; }
    int chosenPanel() const;
    bool pictureShown(int view) const;

public slots:
    void confirm() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    adult::LayoutBlock m_block;
    int m_view;
    int m_selected = 0;
    std::array<std::optional<adult::Part>, adult::kViews> m_names{};
    std::array<QLabel *, adult::kViews> m_views{};
    std::array<QLabel *, adult::kViews> m_viewNames{};
    std::array<QPushButton *, adult::kViews> m_nameButtons{};
    QButtonGroup *m_panels = nullptr;
    QCheckBox *m_enable = nullptr;
};

// The caption of a part's button.
QString partCaption(adult::Part part);

} // namespace odra
