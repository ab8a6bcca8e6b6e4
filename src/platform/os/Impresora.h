#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <memory>
#include <optional>

namespace ostrane {

/// The printer of one run: the default printer when the run begins, which takes every document of it,
/// whatever becomes the default meanwhile. Its failures are told in Spanish, from the printing system's
/// status codes and job states, whatever the language of that system.
class Impresora {
public:
    /// Throws when no printing service answers, or when it has no default printer.
    Impresora();
    ~Impresora();
    Impresora(const Impresora&) = delete;

    const QString& Nombre() const { return nombre_; }

    /// Sends a PDF as one job named `titulo`, in `copias` copies that are not collated, and follows it while
    /// the printer works on it. A job that is done, held, queued or being printed is sent; one that the
    /// server refuses, cancels or aborts throws, naming the printer and the document.
    void Imprimir(const QString& titulo, const QByteArray& pdf, int copias);

    /// How many documents it has been sent.
    qsizetype Cuantos() const { return std::ssize(trabajos_); }
    /// The titles of the documents sent, from the one numbered `desde`, in order, but those that failed.
    QStringList Enviados(qsizetype desde = 0) const;

    /// Why documents of this run may not have been printed: "la impresora taller está detenida: los
    /// documentos esperan en su cola", that it holds them, that it could not be asked at some point of the
    /// run, or that they wait behind other jobs. "" when every one is printed or being printed.
    QString Espera();

private:
    struct Cups;
    struct Trabajo {
        int Id;
        QString Titulo;
        bool Fallido = false;
        int Estado = 3; ///< the last that the server told; pending until it tells one
    };

    /// The state of each job of the printer that the server still knows, and each job of the run brought up
    /// to date; none, and the last states known kept, when the server could not be asked. Throws for the
    /// first job of the run that it has cancelled or aborted since it was sent.
    std::optional<QHash<int, int>> Revisar();
    /// The state of the printer now; none when the server could not be asked.
    std::optional<int> Estado();

    std::unique_ptr<Cups> cups_;
    QString nombre_;
    QByteArray destino_, instancia_;
    std::vector<Trabajo> trabajos_;
    bool sinRespuesta_ = false; ///< the server failed a question about the run's jobs or its printer
};

} // namespace ostrane
