#pragma once
// Test double of the printer choice: every print goes to a PDF file, without
// a dialog. Installed for its own lifetime.

#include "platform/widgets/print_setup.h"

#include <QPrinter>
#include <QString>

namespace odra::testing {

class PdfPrintSetup final : public PrintSetup
{
public:
    explicit PdfPrintSetup(QString path) : m_path(std::move(path)) { setPrintSetup(this); }
    ~PdfPrintSetup() override { setPrintSetup(nullptr); }
    PdfPrintSetup(const PdfPrintSetup &) = delete;
    PdfPrintSetup &operator=(const PdfPrintSetup &) = delete;

    bool askPrinter(QPrinter &printer, QWidget *) override
    {
        ++asked;
        return choose(printer);
    }
    bool defaultPrinter(QPrinter &printer, QWidget *) override
    {
        ++defaults;
        return choose(printer);
    }

    int asked = 0;
    int defaults = 0;
    bool accept = true; // false: the user cancels the print dialog

private:
    bool choose(QPrinter &printer) const
    {
        if (!accept)
            return false;
        // The orientation is the printer's own, as a real printer keeps it.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_path);
        return true;
    }

    QString m_path;
};

} // namespace odra::testing
