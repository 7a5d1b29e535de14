/*
 * Keeps one installed PrintSetup pointer and falls back to a function-local SystemPrintSetup,
 * which asks through QPrintDialog or else picks the system's default printer by its name.
 */
#include "platform/widgets/print_setup.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace odra {

namespace {

PrintSetup *g_installed = nullptr;

SystemPrintSetup &systemPrintSetup()
{
    static SystemPrintSetup setup;
    return setup;
}

} // namespace

bool SystemPrintSetup::askPrinter(QPrinter &printer, QWidget *owner)
{
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

bool SystemPrintSetup::defaultPrinter(QPrinter &printer, QWidget *owner)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // With no default printer, the user picks one in the dialog instead.
    if (info.isNull())
        return askPrinter(printer, owner);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(info.printerName());
    return printer.isValid();
}

PrintSetup &printSetup() { return g_installed ? *g_installed : systemPrintSetup(); }

// The pointer is stored but not owned, so the caller keeps the setup alive while it is installed.
void setPrintSetup(PrintSetup *setup) { g_installed = setup; }

} // namespace odra
