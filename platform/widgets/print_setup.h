#pragma once
// Which printer a print goes to. The windows ask through this interface, so
// the program shows the print dialog and tests print to a PDF file instead.

class QPrinter;
class QWidget;

namespace odra {

class PrintSetup
{
public:
    virtual ~PrintSetup() = default;
    // Lets the user choose the printer and its settings; false when cancelled.
    virtual bool askPrinter(QPrinter &printer, QWidget *owner) = 0;
    // Sets up the system's default printer, without a question; falls back
    // to askPrinter when the system has none. False when there is no printer.
    virtual bool defaultPrinter(QPrinter &printer, QWidget *owner) = 0;
};

// The print dialog and the system's printers.
class SystemPrintSetup final : public PrintSetup
{
public:
    bool askPrinter(QPrinter &printer, QWidget *owner) override;
    bool defaultPrinter(QPrinter &printer, QWidget *owner) override;
};

// The process-wide print setup: the system's unless replaced.
PrintSetup &printSetup();
// nullptr puts the system's back.
void setPrintSetup(PrintSetup *setup);

} // namespace odra
