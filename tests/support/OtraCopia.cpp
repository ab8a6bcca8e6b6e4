/*
 * Starts the running test again as a separate process and talks to it over standard input and
 * output. EnOtraCopia does a single exchange: the parent waits while the copy reaches the same
 * call, prints its result and exits. OtraCopia keeps a conversation by lines, where Esperar and
 * Decir on one side meet DecirLinea and LeerLinea on the other.
 */
#include "support/OtraCopia.h"

#include "platform/os/Error.h"
#include "support/Carpetas.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>

namespace ostrane {

// With `delante` as "strace", "-f", the program is strace and the test's own path follows "-f" as
// an argument; with none, the test itself is the program. Variables in `ambiente` win over the
// system's.
void ArrancarEstaPrueba(QProcess& proceso, const QProcessEnvironment& ambiente, QStringList delante) {
    QProcessEnvironment todo = QProcessEnvironment::systemEnvironment();
    todo.insert(ambiente);
    proceso.setProcessEnvironment(todo);
    const auto* prueba = testing::UnitTest::GetInstance()->current_test_info();
    delante << QCoreApplication::applicationFilePath()
            << QString("--gtest_filter=%1.%2").arg(prueba->test_suite_name(), prueba->name());
    const QString programa = delante.takeFirst();
    proceso.start(programa, delante);
}

std::optional<QString> EnOtraCopia(const std::function<QString()>& parte, std::chrono::seconds plazo) {
    constexpr const char* Variable = "OSTRANE_PARTE_EN_OTRA_COPIA";
    constexpr const char* Marca = "parte en otra copia: ";
    if (qEnvironmentVariableIsSet(Variable)) {
        QString dado;
        try {
            dado = parte();
        } catch (const Error& fallo) {
            dado = "Error: " + fallo.Descripcion();
        }
        // Base64 keeps the result on one line whatever breaks it holds, and the mark tells it
        // apart from the test's other output.
        std::fputs((Marca + dado.toUtf8().toBase64() + '\n').constData(), stdout);
        std::fflush(stdout);
        // Ends at once, so the rest of the test does not run in the copy; the flush above is
        // needed because _Exit need not do it.
        std::_Exit(0);
    }
    ProcesoDePrueba copia;
    QProcessEnvironment ambiente;
    ambiente.insert(Variable, "1");
    ArrancarEstaPrueba(copia, ambiente);
    if (!copia.waitForFinished(static_cast<int>(std::chrono::milliseconds(plazo).count())))
        return std::nullopt;
    const QByteArray dicho = copia.readAllStandardOutput();
    const qsizetype donde = dicho.indexOf(Marca);
    if (donde < 0) {
        ADD_FAILURE() << "the copy gave nothing:\n" << dicho.constData();
        return QString();
    }
    const qsizetype desde = donde + qstrlen(Marca);
    return QString::fromUtf8(QByteArray::fromBase64(dicho.mid(desde, dicho.indexOf('\n', desde) - desde)));
}

OtraCopia::OtraCopia(const QProcessEnvironment& ambiente) {
    ArrancarEstaPrueba(proceso_, ambiente);
}

bool OtraCopia::Esperar(const QByteArray& linea) {
    for (;;) {
        // The break put in front lets the first line match like the others. In "a\nb\n", finding
        // "a" sets visto_ to 2, the break that closes "a" and also opens "b".
        if (const qsizetype donde = ('\n' + dicho_).indexOf('\n' + linea + '\n', visto_); donde >= 0) {
            visto_ = donde + linea.size() + 1;
            return true;
        }
        if (!proceso_.waitForReadyRead(120'000)) {
            ADD_FAILURE() << "the other copy did not say " << linea.constData() << ":\n"
                          << dicho_.constData();
            return false;
        }
        dicho_ += proceso_.readAll();
    }
}

void OtraCopia::Decir(const QByteArray& linea) {
    proceso_.write(linea + '\n');
    proceso_.waitForBytesWritten();
}

bool OtraCopia::Soltar() {
    proceso_.closeWriteChannel();
    // waitForFinished gives false for a process already seen to end, so the state is asked first.
    const bool acabo = proceso_.state() == QProcess::NotRunning || proceso_.waitForFinished(300'000);
    dicho_ += proceso_.readAll();
    EXPECT_TRUE(acabo && proceso_.exitStatus() == QProcess::NormalExit && proceso_.exitCode() == 0)
        << dicho_.constData();
    return acabo && proceso_.exitCode() == 0;
}

void OtraCopia::Senal(int senal) {
    ::kill(static_cast<pid_t>(proceso_.processId()), senal);
    EsperarMuerte();
}

// Qt reports CrashExit for a process ended by a signal, so a copy that exits by itself fails here.
void OtraCopia::EsperarMuerte() {
    EXPECT_TRUE(proceso_.state() == QProcess::NotRunning || proceso_.waitForFinished(60'000));
    dicho_ += proceso_.readAll();
    EXPECT_EQ(proceso_.exitStatus(), QProcess::CrashExit) << dicho_.constData();
}

QProcessEnvironment SinCerrojosEn(const QString& parte) {
    QProcessEnvironment ambiente;
    ambiente.insert("OSTRANE_SIN_CERROJOS", parte);
    ambiente.insert("LD_PRELOAD", EnCompilado("bin/sin-cerrojos.so"));
    ambiente.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
    return ambiente;
}

QByteArray LeerLinea() {
    QByteArray linea;
    for (int letra; (letra = std::fgetc(stdin)) != EOF && letra != '\n';)
        linea += static_cast<char>(letra);
    return linea;
}

void DecirLinea(const QByteArray& linea) {
    std::fputs((linea + '\n').constData(), stdout);
    // Output to a pipe is held in a buffer, and without the flush the other side would go on
    // waiting.
    std::fflush(stdout);
}

} // namespace ostrane
