/*
 * Strips the identity number in a box to bare capitals and digits, then asks the user whether to
 * go on if its check fails.
 */
#include "registers/CampoIdentidad.h"

#include "services/Identidad.h"
#include "widgets/Campos.h"

namespace ostrane {

bool ConfirmarIdentidad(Mensajes& mensajes, QLineEdit* campo, const QString& deQuien) {
    constexpr int Longitud = 9;
    const QString numero = campo->text().trimmed().remove(' ').remove('-').remove('.').toUpper();
    if (numero.size() != Longitud)
        return true;
    campo->setText(numero);

    // A leading digit, as in 12345678Z, takes the NIF check and any other character, as in
    // B12345678, the CIF one.
    const bool esPersonal = numero.front().isDigit();
    if (esPersonal ? ValidarNIF(numero) : ValidarCIF(numero))
        return true;
    const QString pregunta = QString("El %1 %2 no es correcto, quiere continuar?")
                                 .arg(esPersonal ? "DNI/NIF" : "CIF o NIE", deQuien);
    if (mensajes.Preguntar(Icono::Exclamacion, "Atención", pregunta))
        return true;
    Enfocar(campo);
    return false;
}

} // namespace ostrane
