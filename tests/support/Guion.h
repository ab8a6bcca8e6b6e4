#pragma once

#include "services/Mensajes.h"

#include <QStringList>
#include <QVariant>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& texto, std::ostream* salida) {
    *salida << '"' << texto.toStdString() << '"';
}
inline void PrintTo(const QVariant& valor, std::ostream* salida) {
    *salida << (valor.isValid() ? valor.toString().toStdString() : "Null");
}
QT_END_NAMESPACE

namespace ostrane {

/// Stands in for the user: records what the program says and gives the answers queued for it. A question
/// without an answer, an answer never asked for and a notice that no test looked at all fail the test.
class Guion final : public Mensajes {
public:
    struct Aviso {
        ostrane::Icono Icono = Icono::Ninguno;
        QString Titulo;
        QString Texto;

        bool operator==(const Aviso&) const = default;
        friend void PrintTo(const Aviso& aviso, std::ostream* salida) {
            *salida << '[' << aviso.Titulo.toStdString() << "] " << aviso.Texto.toStdString();
        }
    };

    ~Guion() override;

    /// Queues an answer: a bool for a question; a QString for a file, a folder or a password; QVariant()
    /// to cancel.
    void Responder(const QVariant& respuesta) { respuestas_ << respuesta; }

    /// Takes the oldest notice; fails the test when there is none.
    Aviso Tomar();
    QList<Aviso> TomarTodos() { return std::exchange(avisos_, {}); }
    /// Takes the oldest notice, which must be the error box, and gives its title.
    QString TomarError();
    /// Every question and chooser so far.
    const QList<Aviso>& Preguntas() const { return preguntas_; }
    /// What Enter would have answered to the last question.
    Respuesta Preseleccionada() const { return preseleccionada_; }

    void Avisar(Icono icono, const QString& titulo, const QString& texto) override;
    bool Preguntar(Icono icono, const QString& titulo, const QString& texto,
                   Respuesta preseleccionada = Respuesta::Si) override;
    std::optional<QString> PedirClave(const QString& titulo, const QString& texto) override;
    QString AbrirArchivo(const QString& titulo, const QString& filtro, const QString& inicial) override;
    QString SeleccionarCarpeta(const QString& titulo) override;

private:
    QVariant Contestar(const Aviso& pregunta);

    QList<Aviso> avisos_;
    QList<Aviso> preguntas_;
    QVariantList respuestas_;
    Respuesta preseleccionada_ = Respuesta::Si;
};

} // namespace ostrane
