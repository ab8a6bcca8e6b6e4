#pragma once

#include "model/Edicion.h"
#include "platform/sql/BaseDatos.h"
#include "services/Mensajes.h"

namespace ostrane {

/// Questions about one stored project. A number that is not stored answers no to all of them; so does a
/// question that fails, after showing the error box.
class Consultas {
public:
    Consultas(Mensajes& mensajes, BaseDatos& base, qint16 idProyecto)
        : mensajes_(mensajes), base_(base), idProyecto_(idProyecto) {}

    bool HayObservs() const;
    bool HayComents() const;
    bool HayICPM() const;
    bool HayIGA() const;    ///< the individual derivation line
    bool HayDifCab() const; ///< the head differential
    bool HaySpd() const;
    qint16 ObtenerTipoSpd() const; ///< as DatosCabecera::TipoSPD

    bool HayDiferencial(int diferencial) const;
    bool HaySubcuadro() const; ///< fed from any differential
    bool HaySubcuadroDiferencial(int diferencial) const;
    bool HaySubcuadroIga(int subcuadro) const;
    bool SubcuadroDirReceptor(int subcuadro) const;

    // These two answer from the project being edited, except while documents are printed or viewed.
    bool HaySubcuadroIga(int subcuadro, const Edicion& edicion) const;
    bool SubcuadroDirReceptor(int subcuadro, const Edicion& edicion) const;

private:
    qint16 Preguntar(const char* nombre, const QString& respuesta, const QString& tabla,
                     const QString& filtro = {}, const Valores& parametros = {}) const;

    Mensajes& mensajes_;
    BaseDatos& base_;
    qint16 idProyecto_;
};

} // namespace ostrane
