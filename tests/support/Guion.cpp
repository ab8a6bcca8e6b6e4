/*
 * Stands in for the user in tests: notices are queued until a test takes them, and questions are
 * answered from a list prepared beforehand. Both queues run in order, and the destructor fails the
 * test if either still holds something.
 */
#include "support/Guion.h"

#include <gtest/gtest.h>

namespace ostrane {

Guion::~Guion() {
    for (const Aviso& aviso : avisos_)
        ADD_FAILURE() << "Unexpected notice: " << testing::PrintToString(aviso);
    EXPECT_TRUE(respuestas_.isEmpty()) << "An answer was never asked for";
}

Guion::Aviso Guion::Tomar() {
    if (!avisos_.isEmpty())
        return avisos_.takeFirst();
    ADD_FAILURE() << "The program said nothing";
    return {};
}

// Checks that the oldest notice opens as an error message, removes it and gives its title.
QString Guion::TomarError() {
    const Aviso aviso = Tomar();
    EXPECT_TRUE(aviso.Texto.startsWith("Se ha producido el siguiente error:\r\n"))
        << testing::PrintToString(aviso);
    return aviso.Titulo;
}

void Guion::Avisar(Icono icono, const QString& titulo, const QString& texto) {
    avisos_ << Aviso{icono, titulo, texto};
}

bool Guion::Preguntar(Icono icono, const QString& titulo, const QString& texto, Respuesta preseleccionada) {
    preseleccionada_ = preseleccionada;
    return Contestar({icono, titulo, texto}).toBool();
}

std::optional<QString> Guion::PedirClave(const QString& titulo, const QString& texto) {
    const QVariant clave = Contestar({.Titulo = titulo, .Texto = texto});
    // An invalid answer stands for a cancelled prompt, which differs from an empty password.
    return clave.isValid() ? std::optional(clave.toString()) : std::nullopt;
}

QString Guion::AbrirArchivo(const QString& titulo, const QString& filtro, const QString&) {
    return Contestar({.Titulo = titulo, .Texto = filtro}).toString();
}

QString Guion::SeleccionarCarpeta(const QString& titulo) {
    return Contestar({.Titulo = titulo}).toString();
}

// Without an answer the test fails but goes on: the invalid value reads as false, no password or
// an empty path.
QVariant Guion::Contestar(const Aviso& pregunta) {
    preguntas_ << pregunta;
    if (!respuestas_.isEmpty())
        return respuestas_.takeFirst();
    ADD_FAILURE() << "Unexpected question: " << testing::PrintToString(pregunta);
    return {};
}

} // namespace ostrane
