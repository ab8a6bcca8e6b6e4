/*
 * Keeps the texts of a differential's rows and applies their rules. Escribir stores a text,
 * repaints and runs what depends on it; the rules write back through Escribir, which stops where
 * nothing changes. Choosing a PIA proposes section and power, and these in turn renew the drop.
 * The shared EstadoEdicion tells ComprobarLimite whether a recalculation is under way and its
 * notice already given.
 */
#include "circuits/MotorFilas.h"

#include "circuits/ReglasLinea.h"
#include "platform/os/Regional.h"

namespace ostrane {
namespace {

/// The rows that a differential has until the user splits it.
constexpr int FilasSinDesdoblar = 5;

/// While it lives, the drop notice is shown once at most.
class Recalculo {
public:
    // The mark is a plain bool, so these objects must not be nested: the end of an inner one would
    // also end the outer one's recalculation.
    explicit Recalculo(EstadoEdicion& estado) : estado_(estado) { Poner(true); }
    ~Recalculo() { Poner(false); }
    Recalculo(const Recalculo&) = delete;
    Recalculo& operator=(const Recalculo&) = delete;

private:
    void Poner(bool enCurso) {
        estado_.RecalculoEnCurso = enCurso;
        estado_.AvisoCaidaMostrado = false;
    }

    EstadoEdicion& estado_;
};

// Gives an empty text when the connection has no supply. For a three-phase line at 230 V it takes
// the catalogue's section and puts a 3 for its first character, so that "2x6" would become "3x6".
QString SeccionPropuesta(BaseDatos& base, int pia, const ConexionLinea& conexion) {
    const auto alimentacion = AlimentacionDe(conexion);
    if (!alimentacion)
        return {};
    const bool a400 = alimentacion->Tension == 400;
    const QString seccion = SeccionDeCatalogo(base, pia, a400 ? 400 : 230);
    // At 230 V the catalogue has only single-phase lines.
    const bool tresFases = alimentacion->Trifasica && !a400 && !EnBlanco(seccion);
    return tresFases ? '3' + seccion.trimmed().mid(1) : seccion;
}

} // namespace

MotorFilas::MotorFilas(const VarianteDiferencial& variante, Mensajes& mensajes, BaseDatos& base,
                       EstadoEdicion& estado, Vista vista)
    : variante_(variante), mensajes_(mensajes), base_(base), estado_(estado), vista_(std::move(vista)),
      filasVisibles_(FilasSinDesdoblar) {}

bool MotorFilas::CaidaExcesiva(int fila) const {
    return EsCaidaExcesiva(textos_.Filas[fila].Caida, estado_);
}

void MotorFilas::Cargar(const TextosDiferencial& textos) {
    const Recalculo recalculo(estado_);
    textos_ = textos;
    // The sixth row, index 5, decides: with a PIA there the differential opens already split, with
    // all its rows in sight.
    filasVisibles_ = EnBlanco(textos.Filas[FilasSinDesdoblar].Pia) ? FilasSinDesdoblar : MaxCircuitos;
    vista_.Pintar();
    CalcularCaidas();
}

// The other rows are hidden, not emptied. ElegirPia is called apart because writing a PIA proposes
// just the insulation, not the section and the power.
void MotorFilas::DejarUnReceptor(int interruptor) {
    filasVisibles_ = 1;
    textos_.SinDiferencial = true;
    vista_.Pintar();
    if (interruptor != 0 && EnBlanco(textos_.Filas[0].Pia)) {
        Escribir(0, &TextosFila::Pia, TextoNumero(interruptor));
        ElegirPia(0);
    }
}

void MotorFilas::Escribir(int fila, Casilla casilla, const QString& texto) {
    const QString antes = std::exchange(textos_.Filas[fila].*casilla, texto);
    if (antes == texto)
        return;
    vista_.Pintar();
    // Only a PIA that was blank brings the proposal; changing one for another leaves the
    // insulation alone.
    if (casilla == &TextosFila::Pia && EnBlanco(antes) && !EnBlanco(texto))
        ProponerAislamiento(fila);
    // A power that does not read as a number is stored without computing, so half-typed text
    // raises no complaint; 0 does count as a number.
    if (casilla == &TextosFila::Caida)
        ComprobarLimite(fila);
    else if (casilla == &TextosFila::Seccion || casilla == &TextosFila::Longitud ||
             casilla == &TextosFila::Tipo || (casilla == &TextosFila::Kw && LeerNumero(texto)))
        CalcularCaida(fila);
}

void MotorFilas::MarcarOpcion(int fila, Opcion opcion, bool marcada) {
    TextosFila& textos = textos_.Filas[fila];
    // MonoA400 toggles. The other two exclude each other, and only a change of system clears both.
    const bool excluyente = opcion != &TextosFila::MonoA400;
    // The button has already changed on screen, so it is repainted even when the mark is refused:
    // unticking D133a230Tri puts its tick back.
    if (textos.*opcion == marcada || (excluyente && !marcada))
        return vista_.Pintar();
    if (excluyente)
        textos.D133a230Tri = textos.D230a230Tri = false;
    textos.*opcion = marcada;
    vista_.Pintar();
    ElegirPia(fila);
    // ElegirPia does nothing with a blank PIA, and may propose the same section and power as
    // before; the drop still has to follow the new option.
    CalcularCaida(fila);
}

void MotorFilas::ElegirSistema(int sistema) {
    if (std::exchange(textos_.Sistema, sistema) == sistema)
        return;
    LimpiarOpcionesTension();
    CalcularCaidas();
}

// The excluding options are cleared directly because MarcarOpcion refuses to untick them. Its call
// for MonoA400 repaints the row in either case and, if that was ticked, proposes anew under the
// system already changed.
void MotorFilas::LimpiarOpcionesTension() {
    for (int fila = 0; fila < MaxCircuitos; ++fila) {
        textos_.Filas[fila].D133a230Tri = textos_.Filas[fila].D230a230Tri = false;
        MarcarOpcion(fila, &TextosFila::MonoA400, false);
    }
}

void MotorFilas::ProponerAislamiento(int fila) {
    TextosFila& textos = textos_.Filas[fila];
    if (EnBlanco(textos.TensionNominal))
        Escribir(fila, &TextosFila::TensionNominal, TensionNominalPropuesta);
    if (EnBlanco(textos.Aislamiento))
        Escribir(fila, &TextosFila::Aislamiento, AislamientoPropuesto);
}

void MotorFilas::ElegirPia(int fila) {
    if (EnBlanco(textos_.Filas[fila].Pia))
        return;
    const bool propuestas = mensajes_.Proteger(variante_.Titulo, [&] { ProponerSeccionYPotencia(fila); });
    // Only the fifth row, index 4, leads to the offer, and only while five are in sight, so never
    // after DejarUnReceptor. MarcarOpcion can bring it too, as it also comes through here.
    if (propuestas && fila == FilasSinDesdoblar - 1 && filasVisibles_ == FilasSinDesdoblar)
        OfrecerDesdoblar();
}

void MotorFilas::ProponerSeccionYPotencia(int fila) {
    // Section and power each renew the drop, the first still with the old power, so without this
    // one choice could give two notices.
    const Recalculo recalculo(estado_);
    const int pia = AEntero16(textos_.Filas[fila].Pia);
    const ConexionLinea conexion = textos_.Filas[fila].Bajo(textos_.Sistema);
    Escribir(fila, &TextosFila::Seccion, SeccionPropuesta(base_, pia, conexion));
    Escribir(fila, &TextosFila::Kw, TextoNumero(Redondear(CalculoKwEnLinea(mensajes_, pia, conexion), 2)));
}

void MotorFilas::OfrecerDesdoblar() {
    if (!mensajes_.Preguntar(Icono::Informacion, "Info", variante_.PreguntaDesdoblar, Respuesta::No))
        return;
    filasVisibles_ = MaxCircuitos;
    vista_.Pintar();
}

// The nominal voltage, the insulation and the options stay as they are, so a later PIA keeps them.
// The drop goes last because the other rules do not reset it.
void MotorFilas::VaciarFila(int fila) {
    using T = TextosFila;
    // The power goes before the section, so that the row's rules find nothing to complain of.
    for (const Casilla casilla :
         std::initializer_list<Casilla>{&T::Pia, &T::Kw, &T::Seccion, &T::Receptor, &T::Tipo, &T::Longitud,
                                        &T::Tubo, &T::Encastado, &T::SinEncastar, &T::Enterrado})
        Escribir(fila, casilla, {});
    Escribir(fila, &T::Caida, "0");
}

void MotorFilas::CopiarCable(int fila, const TextosCable& cable) {
    using T = TextosCable;
    // The drop goes last, so that the cable's own replaces those computed on the way from its type
    // and length.
    for (const auto casilla : {&T::Tipo, &T::TensionNominal, &T::Aislamiento, &T::Longitud, &T::Tubo,
                               &T::Encastado, &T::SinEncastar, &T::Enterrado, &T::Caida})
        Escribir(fila, casilla, cable.*casilla);
}

void MotorFilas::CalcularCaida(int fila) {
    TextosFila& textos = textos_.Filas[fila];
    // Cleared directly, not through Escribir: that would enter CalcularCaida again and complain
    // twice of the same power.
    const auto vaciarLongitud = [&] {
        textos.Longitud.clear();
        vista_.Pintar();
    };
    const auto kw = LeerNumero(textos.Kw);
    if (!kw) {
        if (!EnBlanco(textos.Kw))
            Rechazar(mensajes_, "Error en los Kw en línea");
        return vaciarLongitud();
    }
    if (EnBlanco(textos.Longitud))
        return;
    const auto longitud = LeerLongitud(mensajes_, textos.Longitud);
    if (!longitud)
        return vaciarLongitud();

    mensajes_.Proteger(variante_.Titulo, [&] {
        const auto [tension, trifasica] =
            AlimentacionDe(textos.Bajo(textos_.Sistema)).value_or(Alimentacion{});
        const double caida = CalculoCaidaParcial(*kw, *longitud, ObtenerSeccion(textos.Seccion), tension,
                                                 ConductividadDe(TipoSinNota(textos.Tipo)), trifasica);
        Escribir(fila, &TextosFila::Caida, TextoNumero(caida));
    });
}

void MotorFilas::CalcularCaidas() {
    for (int fila = 0; fila < MaxCircuitos; ++fila)
        CalcularCaida(fila);
}

// Outside a recalculation every excessive drop that is written gives notice. Within one, the first
// sets AvisoCaidaMostrado and the rest are silent: if rows 1 and 4 exceed the limit while loading,
// only row 1 is announced.
void MotorFilas::ComprobarLimite(int fila) {
    if (!CaidaExcesiva(fila) || (estado_.RecalculoEnCurso && std::exchange(estado_.AvisoCaidaMostrado, true)))
        return;
    vista_.AvisarCaida(fila);
}

} // namespace ostrane
