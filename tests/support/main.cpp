#include "support/Carpetas.h"
#include "support/Mando.h"
#include "widgets/Aspecto.h"

#include <QApplication>

#include <gmock/gmock.h>

/// Fontconfig keeps its configuration for the life of the process, and Poppler never releases the NSS
/// objects that it signs with.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libnssutil3\nleak:libnss3\nleak:libnspr4\nleak:libplds4\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

int main(int argc, char** argv) {
    using namespace ostrane;
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    qputenv("LC_ALL", "C.UTF-8");
    qputenv("CUPS_SERVER", "127.0.0.1:1"); // no test reaches the machine's own printers
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + EnFuentes("tests/support/pantalla.json").toUtf8());
    // The screenless platform complains of everything that it cannot do.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& texto) {
        if (!texto.startsWith("This plugin does not support") && !texto.contains("XDG_RUNTIME_DIR"))
            fprintf(stderr, "%s\n", qUtf8Printable(texto));
    });
    QApplication aplicacion(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    PrepararAspecto(aplicacion, {});
    VigilarDialogos();
    return RUN_ALL_TESTS();
}
