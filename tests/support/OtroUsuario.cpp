/*
 * Lets a test run by root see what another user could do with its files. CompartirCarpeta opens
 * the folders, and ComoOtroUsuario forks a child that gives up root, runs the function and sends
 * its text back through a pipe.
 */
#include "support/OtroUsuario.h"

#include "platform/os/Archivos.h"

#include <QFile>

#include <exception>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ostrane {

bool PuedeSerOtroUsuario() {
    return ::geteuid() == 0;
}

void CompartirCarpeta(const QString& carpeta, const QString& raiz) {
    // For /tmp/x/a/b with root /tmp/x, this opens /tmp/x/a and /tmp/x itself and stops at /tmp.
    for (QString arriba = CarpetaDe(carpeta); arriba.startsWith(raiz) && arriba != "/";
         arriba = CarpetaDe(arriba))
        ::chmod(QFile::encodeName(arriba).constData(), 0755);
    ::chmod(QFile::encodeName(carpeta).constData(), 01777);
}

QString ComoOtroUsuario(const std::function<QString()>& hacer) {
    int tubo[2];
    if (::pipe(tubo) != 0)
        return "sin tubo";
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
        // Sent when the change of user fails. The order matters: setuid comes last, because
        // without root the other two would be refused.
        QByteArray dicho = "no es otro usuario";
        // Without root's supplementary groups, which would let it into what only they may enter.
        if (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0)
            try {
                dicho = hacer().toUtf8();
            } catch (const std::exception& excepcion) {
                dicho = QByteArray("excepción: ") + excepcion.what();
            } catch (...) {
                dicho = "excepción";
            }
        // write may take only part of the text, so it goes on from where it stopped.
        for (qsizetype hecho = 0; hecho < dicho.size();) {
            const ssize_t escrito = ::write(tubo[1], dicho.constData() + hecho, dicho.size() - hecho);
            if (escrito <= 0)
                break;
            hecho += escrito;
        }
        ::_exit(0);
    }
    ::close(tubo[1]);
    // The parent closed its writing end, or read would never see the end. It reads before waitpid,
    // since a child with more text than the pipe holds would block in write.
    QByteArray dicho;
    char trozo[512];
    for (ssize_t leido; (leido = ::read(tubo[0], trozo, sizeof trozo)) > 0;)
        dicho.append(trozo, leido);
    ::close(tubo[0]);
    ::waitpid(hijo, nullptr, 0);
    return QString::fromUtf8(dicho);
}

} // namespace ostrane
