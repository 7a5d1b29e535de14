#pragma once
// The progress report on paper: each learner from a new page, on one page
// when it fits, black and white (the curves are drawn in black on a light
// grid). The same painting goes to a PDF file and to a printer.

#include "report/progress_report.h"

#include <QByteArray>
#include <QList>

#include <optional>

class QPagedPaintDevice;

namespace odra::report {

// Paints on the device's pages as they are set up; false when the device
// could not be painted on or refused a new page.
bool paintReports(QPagedPaintDevice &device, const QList<LearnerReport> &reports);

// An A4 portrait PDF document; nullopt when it could not be drawn.
std::optional<QByteArray> reportPdf(const QList<LearnerReport> &reports);

} // namespace odra::report
