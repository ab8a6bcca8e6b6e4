#pragma once

#include <QString>

#include <optional>

namespace ostrane {

/// A long text that may also be stored as Null.
using Memo = std::optional<QString>;

/// The header of a project: everything but its circuits. Flags hold 1 for yes and 0 for no.
struct DatosCabecera {
    // The installer company and the technician who signs, as they were when the project was made.
    qint16 IdTecnicoFirmante = 0;
    QString NombreTecnico, ApellidosTecnico, DniTecnico, CarnetTecnico, CategoriaTecnico;
    QString NombreEmpresa, ReicEmpresa, CategoriaEmpresa;
    QString DireccionEmpresa, PoblacionEmpresa, CodigoPostalEmpresa, ProvinciaEmpresa;
    QString TelefonoEmpresa, FaxEmpresa, EmailEmpresa;
    QString CertificadoEmpresaRuta; ///< not stored
    QString CompaniaDistribuidora;
    double CaidaMaximaDI = 0; ///< admissible drop of the derivation line: 0.5, 1 or 1.5 %

    // The owner, copied from the client register.
    qint16 IdCliente = 0;
    QString NombreCliente, DniCliente;
    QString ViaCliente, DireccionCliente, NumeroCliente, PisoCliente, PuertaCliente;
    QString PoblacionCliente, CodigoPostalCliente, ProvinciaCliente;
    QString TelefonoCliente, FaxCliente, EmailCliente;

    // The representative, and address for notices.
    QString NombreRepresentante, DniRepresentante, TelefonoRepresentante;
    QString ViaRepresentante, DireccionRepresentante, NumeroRepresentante, PisoRepresentante,
        PuertaRepresentante;
    QString PoblacionRepresentante, CPRepresentante, ProvinciaRepresentante;

    // The site.
    QString ViaEmplazamiento, DireccionEmplazamiento, NumeroEmplazamiento, PisoEmplazamiento,
        PuertaEmplazamiento;
    QString PoblacionEmplazamiento, CPEmplazamiento, ProvinciaEmplazamiento;
    qint16 Aforo = 0;        ///< persons
    qint16 Temporalidad = 0; ///< days

    // The installation.
    QString UsoDestino;
    qint16 Superficie = 0;  ///< m²
    double Presupuesto = 0; ///< euros
    double PotAnterior = 0; ///< kW
    qint16 TipoDiseno = 0;  ///< 1 with a project, 2 with a design report, 0 not chosen
    qint16 TipoTramite = 0; ///< 1 new, 2 extension, 3 reform, 4 change of name
    QString NombreIngeniero, DirIngeniero, PobIngeniero, TelIngeniero, ColIngeniero, NumeroVisado;
    QString TensionPrincipal = "0";          ///< as chosen: "230", "230/400"...
    qint16 TensionSuministro = 0;            ///< 230 or 400, derived from TensionPrincipal and not stored
    double InterruptorGeneralAutomatico = 0; ///< A
    QString SeccionDerivacionIndividual;     ///< a cable designation: "2x10+10TT"
    QString ResistenciaTierra;               ///< ohms, as typed
    double PotenciaMaxima = 0, PotenciaInstalar = 0; ///< kW
    QString Ip;
    QString Esquema; ///< "TT", "TN" or "IT"
    qint16 Basica = 0;

    // The three rows that sum up the differentials foreseen.
    QString Circuito1, Circuito2, Circuito3;
    QString Numero1, Numero2, Numero3;                     ///< on the main panel
    qint16 DifSubCap1 = 0, DifSubCap2 = 0, DifSubCap3 = 0; ///< in sub-panels or at the head
    QString Intensidad1, Intensidad2, Intensidad3;
    QString Sensibilidad1, Sensibilidad2, Sensibilidad3;

    // The individual derivation line.
    QString TipoCableIga, TensionNominalIga, AislamientoIga;
    qint16 LongitudIga = 0; ///< m
    QString TuboProtectorIga, EncastadoIga, SinEncastarIga;
    QString ConductoEnterradoIga = "0";
    double CaidaParcialIga = 0; ///< %; the first term of every total drop

    // The devices ahead of the circuits.
    QString Icpm;           ///< A; "" or "0" for none
    QString DescripcionSpd; ///< "Permanente", or the type of the transient protection; "" for none
    qint16 TipoSPD = 0;     ///< 0 permanent or none, 1 transient, 2 both
    QString IntensidadDifOpcional, SensibilidadDifOpcional;
    qint16 PrevioSubDifOpcional = 0; ///< the head differential stands before the sub-panels

    // The documents presented. No dialog edits the last nine flags; they keep what was stored.
    qint16 EsquemaMemoria = 0, CroquisTraçat = 0, PlanosPlanta = 0, OtrosDocumentos = 0;
    QString TextoOtros;
    qint16 ImpresoElec1 = 0, CertificatBaixaTensio = 0, FotocopiaDni = 0, Proyecto = 0,
           CertificatDireccio = 0;
    qint16 ContracteManteniment = 0, CertificatInspeccio = 0, CroquisEmplaçament = 0;
    qint16 FotocopiaInstalacioExistent = 0;

    // The maintenance company.
    QString EmpresaMantenimiento, ReicMantenimiento;
    qint16 CategoriaMantenimiento = 0; ///< 1 basic, 2 specialist

    // Observations of the certificate and comments of the design report.
    Memo ObservacionesCertificado = QString();
    qint16 AplicaRD = 0, AplicaITC = 0; ///< R.D. 1890/2008 and ITC-BT-51
    double Luminarias = 0;              ///< kW of outdoor lighting
    Memo ComentariosMemoria = QString();
    QString CaracteristicasEdificio;

    QString FechaProyecto;         ///< "dd/mm/yyyy" or ""
    QString ComunidadAutonoma;     ///< "MADRID" or "OTRAS"
    bool ProyectoInterior = false; ///< a simple certificate, as opposed to a reform
    double ProyectoDaz = 0;        ///< the main supply line; 0 for none

    bool operator==(const DatosCabecera&) const = default;
};

} // namespace ostrane
