#pragma once

#include "services/Mensajes.h"

class QLineEdit;

namespace ostrane {

/// Checks the identity number in a box, and leaves it written there without separators. A wrong one only
/// warns: false when the user would rather mend it, and then the box has the focus. A text that does not
/// come to nine characters, such as a passport's, passes as it is. `deQuien` reads "de la empresa".
bool ConfirmarIdentidad(Mensajes& mensajes, QLineEdit* campo, const QString& deQuien);

} // namespace ostrane
