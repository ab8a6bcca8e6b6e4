/*
 * Converts the installation data between the header's fields and the form's texts, checks them and
 * stores them in the project. FormularioInicial or FormularioGuardado fills the form, BuscarFalta
 * looks for mandatory data, and AceptarInstalacion expects a form in which nothing was found
 * lacking. Acceptance checks the counts and asks about optional data before it replaces the
 * header, since the steps that follow, which set the number of differentials, advise on protection
 * and update the hub, read the new one.
 */
#include "installation/FormularioInstalacion.h"

#include "circuits/ReglasLinea.h"
#include "installation/Derivacion.h"
#include "installation/Suministro.h"
#include "model/Calculos.h"
#include "model/Reglas.h"
#include "platform/os/Regional.h"

#include <span>

namespace ostrane {
namespace {

using Formulario = FormularioInstalacion;
using C = DatosCabecera;

// Paired by position with the six texts of Autor, both when reading and when writing, so the two
// orders must match.
constexpr std::array CamposAutor = {&C::NombreIngeniero, &C::DirIngeniero, &C::PobIngeniero,
                                    &C::TelIngeniero,    &C::ColIngeniero, &C::NumeroVisado};

// One entry for each row of the summary, which lets reading and writing loop over the header's
// numbered fields.
constexpr struct {
    QString C::*Circuito, C::*Numero, C::*Intensidad, C::*Sensibilidad;
    qint16 C::*DifSubCap;
} CamposResumen[FilasResumen] = {
    {&C::Circuito1, &C::Numero1, &C::Intensidad1, &C::Sensibilidad1, &C::DifSubCap1},
    {&C::Circuito2, &C::Numero2, &C::Intensidad2, &C::Sensibilidad2, &C::DifSubCap2},
    {&C::Circuito3, &C::Numero3, &C::Intensidad3, &C::Sensibilidad3, &C::DifSubCap3},
};

// The header keeps "0" for what was not given, and the box shows it blank. A voltage of "0" thus
// becomes empty, and BuscarFalta reports it as missing.
QString SinCero(const QString& texto) {
    return texto == "0" ? QString() : texto;
}

// A readable section is not enough: "4x16" is refused because it has no plus sign.
bool EsDesignacion(const QString& texto) {
    return texto.contains('+') && texto.contains('x', Qt::CaseInsensitive) && EsSeccionLegible(texto);
}

/// The first box that a row lacks, by its name without the row's number.
const char* FaltaEnFila(const FilaResumen& fila) {
    if (fila.Circuito.isEmpty())
        return "cboCircuito";
    // Either count will do, so a row with differentials only in sub-panels is complete without one
    // for the main panel.
    if (fila.Numero.isEmpty() && fila.DifSubCap.isEmpty())
        return "cboNumero";
    if (fila.Intensidad.isEmpty())
        return "cboIntensidad";
    return fila.Sensibilidad.isEmpty() ? "cboSensibilidad" : nullptr;
}

// Rows without a circuit are skipped even when they hold a count, in keeping with EscribirResumen.
// Counts of 2 and 3 in named rows and 4 in an unnamed one give 5.
qint16 SumarPrevistos(const Formulario& formulario, QString FilaResumen::*cuenta) {
    int suma = 0;
    for (const FilaResumen& fila : formulario.Resumen)
        if (!fila.Circuito.isEmpty())
            suma += AEntero16(NumeroOCero(fila.*cuenta));
    return AEntero16(suma);
}

// Data left blank are only asked about, but a value that is present and malformed is refused. When
// the user declines to go on, the Reparo has no text, because the question has already said what
// is missing.
std::optional<Reparo> ConfirmarOpcionales(const Formulario& f, Mensajes& mensajes) {
    const auto seguirSin = [&](const QString& dato) {
        return mensajes.Preguntar(Icono::Informacion, "Info", "Falta " + dato + ", ¿quiere continuar?");
    };
    if (f.Uso.isEmpty() && !seguirSin("el Uso de Destino"))
        return Reparo{"cboDestinos", {}};
    if (f.Superficie.isEmpty() && !seguirSin("la Superficie en m²"))
        return Reparo{"txtSuperficie", {}};
    // Tries the same conversion that CabeceraCon will make, so that an unusable value is caught
    // before the header is built.
    if (!f.Superficie.isEmpty() && !Intentar([&] { AEntero16(f.Superficie); }))
        return Reparo{"txtSuperficie", "Error en la Superficie en m²"};
    if (f.Presupuesto.isEmpty() && !seguirSin("el Presupuesto"))
        return Reparo{"txtPresupuesto", {}};
    if (!f.Presupuesto.isEmpty() && !LeerNumero(f.Presupuesto))
        return Reparo{"txtPresupuesto", "Error en el Presupuesto"};
    return std::nullopt;
}

void EscribirResumen(const Formulario& formulario, DatosCabecera& cabecera) {
    // Replaces the whole row when it names no circuit, so that values left in its other boxes do
    // not reach the project.
    static const FilaResumen descartada{.Numero = "0"};
    for (int i = 0; i < FilasResumen; ++i) {
        const FilaResumen& fila =
            formulario.Resumen[i].Circuito.isEmpty() ? descartada : formulario.Resumen[i];
        cabecera.*CamposResumen[i].Circuito = fila.Circuito;
        cabecera.*CamposResumen[i].Numero = fila.Numero;
        cabecera.*CamposResumen[i].DifSubCap = AEntero16(NumeroOCero(fila.DifSubCap));
        cabecera.*CamposResumen[i].Intensidad = fila.Intensidad;
        cabecera.*CamposResumen[i].Sensibilidad = fila.Sensibilidad;
    }
}

/// With no author named, the technician who signs is the author.
void EscribirAutor(const Autor& autor, DatosCabecera& cabecera) {
    // Trimmed before the test below, so that a name made only of spaces counts as none.
    for (std::size_t i = 0; i < autor.size(); ++i)
        cabecera.*CamposAutor[i] = autor[i].trimmed();
    if (cabecera.NombreIngeniero.isEmpty())
        cabecera.NombreIngeniero =
            cabecera.NombreTecnico.trimmed() + ' ' + cabecera.ApellidosTecnico.trimmed();
}

// Starts from a copy, so that the fields the form does not cover keep their values and a
// conversion that throws leaves the project's header alone. The design and procedure types are
// among those fields: AceptarInstalacion must have set them before.
DatosCabecera CabeceraCon(const Formulario& f, const DatosCabecera& anterior) {
    DatosCabecera cabecera = anterior;
    cabecera.UsoDestino = f.Uso;
    if (!f.Superficie.isEmpty())
        cabecera.Superficie = AEntero16(f.Superficie);
    if (!f.Presupuesto.isEmpty())
        cabecera.Presupuesto = ANumero(f.Presupuesto);
    EscribirAutor(f.Autor, cabecera);
    EscribirResumen(f, cabecera);
    cabecera.TensionPrincipal = f.Tension;
    cabecera.TensionSuministro = ClasificarTension(f.Tension);
    cabecera.InterruptorGeneralAutomatico = NumeroOCero(f.Iga);
    cabecera.SeccionDerivacionIndividual = f.Seccion;
    cabecera.ResistenciaTierra = f.Resistencia;
    cabecera.Basica = f.Basica;
    cabecera.PotAnterior = NumeroOCero(f.PotAnterior);
    cabecera.PotenciaMaxima = NumeroOCero(f.PotMaxima);
    cabecera.PotenciaInstalar = NumeroOCero(f.PotInstalar);
    cabecera.Esquema = f.Esquema;
    cabecera.Ip = f.Ip;

    // Every total drop begins with the derivation line's, which must not outlive its power or its section.
    if (anterior.CaidaParcialIga != 0 && (cabecera.PotenciaMaxima != anterior.PotenciaMaxima ||
                                          f.Seccion != anterior.SeccionDerivacionIndividual))
        cabecera.CaidaParcialIga = CaidaDerivacion(cabecera, cabecera.TipoCableIga, cabecera.LongitudIga);
    return cabecera;
}

void FijarNumeroDiferenciales(Edicion& edicion, Mensajes& mensajes) {
    const int contados = ContarDiferenciales(edicion.Modelo.Cabecera);
    if (contados > MaxDiferenciales)
        mensajes.Avisar(Icono::Informacion, "Info",
                        "El número total de diferenciales es mayor de 12, en este proyecto sólo podrá llenar "
                        "los 12 primeros");
    // Limited before it is narrowed to 16 bits: 14 counted differentials become the 12 that the
    // message announces, and a negative count becomes 0.
    edicion.Estado.NumeroDiferenciales = static_cast<qint16>(std::clamp(contados, 0, MaxDiferenciales));
}

// Relies on the number that FijarNumeroDiferenciales has just limited, so it must run after it.
// The advice is given once per editing state, and not at all when the main switch is below the
// threshold or one of the foreseen differentials already has a switch.
void AconsejarProteccion(Edicion& edicion, Mensajes& mensajes) {
    const auto previstos = std::span(edicion.Modelo.Diferenciales).first(edicion.Estado.NumeroDiferenciales);
    if (edicion.Modelo.Cabecera.InterruptorGeneralAutomatico < AmperiosConInterruptor ||
        edicion.Estado.AvisoProteccionMostrado ||
        std::ranges::any_of(previstos, &DiferencialCuadro::InterruptorDif))
        return;
    mensajes.Avisar(Icono::Informacion, "Info", "Considere oportuno proteger el Circuito Diferencial");
    edicion.Estado.AvisoProteccionMostrado = true;
}

} // namespace

Autor AutorDe(const DatosCabecera& cabecera) {
    Autor autor;
    std::ranges::transform(CamposAutor, autor.begin(), [&](auto campo) { return cabecera.*campo; });
    return autor;
}

Formulario FormularioInicial(const DatosCabecera& cabecera) {
    Formulario f;
    f.Uso = cabecera.UsoDestino;
    f.Tension = SinCero(cabecera.TensionPrincipal);
    f.Iga = TextoNumero(cabecera.InterruptorGeneralAutomatico);
    f.Seccion = cabecera.SeccionDerivacionIndividual;
    f.Resistencia = cabecera.ResistenciaTierra;
    // Both powers start at what the voltage, the main switch and the section admit;
    // FormularioGuardado replaces them with the stored ones.
    f.PotMaxima = f.PotInstalar = PotenciaAdmisible(f.Tension, f.Iga, f.Seccion);
    return f;
}

Formulario FormularioGuardado(const DatosCabecera& cabecera) {
    Formulario f = FormularioInicial(cabecera);
    f.Superficie = TextoNumero(cabecera.Superficie);
    f.Presupuesto = TextoNumero(cabecera.Presupuesto);
    f.TipoDiseno = cabecera.TipoDiseno;
    // For other designs the author stays blank, although the header may hold the technician's name
    // that EscribirAutor put there.
    if (f.TipoDiseno == ConProyecto)
        f.Autor = AutorDe(cabecera);
    // A stored value outside the enumeration leaves the form's default, Nueva.
    if (cabecera.TipoTramite >= Nueva && cabecera.TipoTramite <= CambioDeNombre)
        f.TipoTramite = cabecera.TipoTramite;
    std::ranges::transform(CamposResumen, f.Resumen.begin(), [&](const auto& campos) {
        return FilaResumen{cabecera.*campos.Circuito, SinCero(cabecera.*campos.Numero),
                           SinCero(TextoNumero(cabecera.*campos.DifSubCap)), cabecera.*campos.Intensidad,
                           cabecera.*campos.Sensibilidad};
    });
    f.Basica = cabecera.Basica != 0;
    f.PotAnterior = TextoNumero(cabecera.PotAnterior);
    f.PotMaxima = TextoNumero(cabecera.PotenciaMaxima);
    f.PotInstalar = TextoNumero(cabecera.PotenciaInstalar);
    f.Esquema = cabecera.Esquema;
    f.Ip = cabecera.Ip;
    return f;
}

// Stops at the first fault, so the order of the tests decides which box is reported. The section
// is tested for being empty before its format, which gives each case its own message.
std::optional<Reparo> BuscarFalta(const Formulario& f) {
    if (f.Tension.isEmpty())
        return Reparo{"cboTension", "Faltan datos en la Tensión"};
    if (f.Iga.isEmpty())
        return Reparo{"cboIga", "Faltan datos en el Iga"};
    if (f.Seccion.isEmpty())
        return Reparo{"txtSeccionDI", "Faltan datos en la Sección de la Derivación Individual"};
    if (!EsDesignacion(f.Seccion))
        return Reparo{"txtSeccionDI", "Error en la especificación de la Sección de la Derivación Individual"};
    if (f.Resistencia.isEmpty())
        return Reparo{"txtResistencia", "Faltan datos en la Resistencia de Tierra"};
    if (f.PotMaxima.isEmpty())
        return Reparo{"txtMaximaAdmisible", "Faltan datos en la Potencia Máxima Admisible"};
    if (f.PotInstalar.isEmpty())
        return Reparo{"txtAInstalar", "Faltan datos en la Potencia a Instalar"};
    for (int i = 0; i < FilasResumen; ++i) {
        // The first row is required even when it is wholly empty; the others only once they name a
        // circuit.
        const bool obligatoria = i == 0 || !f.Resumen[i].Circuito.isEmpty();
        // The row's number completes the name: a third row without its current is reported as
        // "cboIntensidad3".
        if (const char* control = FaltaEnFila(f.Resumen[i]); control && obligatoria)
            return Reparo{control + QString::number(i + 1), "Faltan datos en el circuito"};
    }
    return std::nullopt;
}

std::optional<Reparo> AceptarInstalacion(const Formulario& formulario, Edicion& edicion, Mensajes& mensajes) {
    EstadoEdicion& estado = edicion.Estado;
    // ComprobarCompletado is given the state with these two counts, so they are written before the
    // check and remain if it fails.
    estado.DiferencialesPrevistos = SumarPrevistos(formulario, &FilaResumen::Numero);
    estado.DiferencialesSubPrevistos = SumarPrevistos(formulario, &FilaResumen::DifSubCap);
    if (!ComprobarCompletado(edicion.Modelo, estado))
        return Reparo{"cboNumero1", "Error en la especificación de diferenciales", Icono::Critico,
                      "Atención"};
    if (const auto reparo = ConfirmarOpcionales(formulario, mensajes))
        return reparo;

    DatosCabecera& cabecera = edicion.Modelo.Cabecera;
    // Written ahead of the power check, and carried into the new header by the copy that
    // CabeceraCon makes.
    cabecera.TipoDiseno = formulario.TipoDiseno;
    cabecera.TipoTramite = formulario.TipoTramite;
    // Applies to an extension or a reform. The form's default of "0" does not count as a stated
    // power.
    if (PidePotenciaOriginal(formulario.TipoTramite) && NumeroOCero(formulario.PotAnterior) == 0)
        return Reparo{"txtPotAnterior", "Error en la Potencia Original"};

    cabecera = CabeceraCon(formulario, cabecera);
    FijarNumeroDiferenciales(edicion, mensajes);
    AconsejarProteccion(edicion, mensajes);
    // In a new project the buttons wait until the main switch's section is complete; a stored
    // project has them laid out at once.
    if (!estado.ProyectoNuevo || edicion.Hub.cmdIgaInstalacion.Estado == EstadoSeccion::Correcto)
        OfrecerDiferenciales(edicion);
    return std::nullopt;
}

} // namespace ostrane
