-- The seven tables of a stored project. src/model/tablas/ says which field each column holds.
--
-- A yes/no column holds -1 or 0. A number kept as text has a decimal comma. A power of 0 is stored as Null.
-- Differentials and sub-panels are numbered from 0, the lines of a differential (IdPia) from 1.

CREATE TABLE CabeceraProyecto (
    IdProyecto INTEGER PRIMARY KEY,
    -- FechaProyecto is dd/mm/yyyy, or Null.
    FechaProyecto TEXT, ComunidadAutonoma TEXT,
    IdEmpresa INTEGER, NombreEmpresa TEXT, ReicEmpresa TEXT, CategoriaEmpresa TEXT, DireccionEmpresa TEXT,
    PoblacionEmpresa TEXT, TelefonoEmpresa TEXT,
    IdTecnico INTEGER, NombreTecnico TEXT, ApellidosTecnico TEXT, DniTecnico TEXT, CarnetTecnico TEXT,
    IdCliente INTEGER, NombreCliente TEXT, DniCliente TEXT, DireccionCliente TEXT, PoblacionCliente TEXT,
    CodigoPostalCliente TEXT, ProvinciaCliente TEXT, TelefonoCliente TEXT,
    NombreRepresentante TEXT, DireccionRepresentante TEXT, PoblacionRepresentante TEXT, CPRepresentante TEXT,
    ProvinciaRepresentante TEXT, TelefonoRepresentante TEXT,
    DireccionEmplazamiento TEXT, PoblacionEmplazamiento TEXT, CPEmplazamiento TEXT,
    ProvinciaEmplazamiento TEXT,
    EmpresaMantenimiento TEXT, ReicMantenimiento TEXT, CategoriaMantenimiento INTEGER,
    TipoTramite INTEGER, ConProyecto INTEGER DEFAULT 0, ConMemoria INTEGER DEFAULT 0, UsoDestino TEXT,
    Superficie INTEGER,
    TensionPrincipal TEXT, InterruptorGeneralAutomatico REAL, SeccionDerivacionIndividual TEXT,
    PotenciaMaxima REAL, PotenciaInstalar REAL, ResistenciaTierra REAL, Ip TEXT,
    Circuito1 TEXT, Numero1 TEXT, Intensidad1 TEXT, Sensibilidad1 TEXT,
    Circuito2 TEXT, Numero2 TEXT, Intensidad2 TEXT, Sensibilidad2 TEXT,
    Circuito3 TEXT, Numero3 TEXT, Intensidad3 TEXT, Sensibilidad3 TEXT,
    TipoCableIga TEXT, TensionNominalIga TEXT, AislamientoIga TEXT, LongitudIga INTEGER,
    TuboProtectorIga TEXT, EncastadoIga TEXT, SinEncastarIga TEXT, ConductoEnterradoIga TEXT,
    ConductoNeutroIga TEXT, ConductoProteccionIga TEXT, CaidaParcialIga REAL,
    Icpm REAL, TipoSPD INTEGER, IntensidadDifOpcional TEXT, SensibilidadDifOpcional TEXT,
    ImpresoElec1 INTEGER DEFAULT 0, CertificatBaixaTensio INTEGER DEFAULT 0, FotocopiaDni INTEGER DEFAULT 0,
    Proyecto INTEGER DEFAULT 0, CertificatDireccio INTEGER DEFAULT 0, ContracteManteniment INTEGER DEFAULT 0,
    CertificatInspeccio INTEGER DEFAULT 0, EsquemaMemoria INTEGER DEFAULT 0,
    CroquisEmplaçament INTEGER DEFAULT 0, CroquisTraçat INTEGER DEFAULT 0,
    FotocopiaInstalacioExistent INTEGER DEFAULT 0,
    ObservacionesCertificado TEXT, ComentariosMemoria TEXT, CaracteristicasEdificio TEXT,
    -- 1 the surge protection, 2 the derivation line's admissible drop, 5 the distribution company,
    -- 6 the number of main differentials, 7 the author, 8 to 10 the differentials in sub-panels or at the head.
    campo1 TEXT, campo2 TEXT, campo5 TEXT, campo6 TEXT, campo7 TEXT, campo8 TEXT, campo9 TEXT, campo10 TEXT
);

-- ProyectoDaz is the main supply line, 0 for none. ProyectoInterior, Basica and PrevioSubDifOpcional hold 1 or 0.
CREATE TABLE CabeceraProyecto2 (
    IdProyecto INTEGER PRIMARY KEY,
    ProyectoDaz REAL, ProyectoInterior INTEGER DEFAULT 0,
    CodigoPostalEmpresa TEXT, ProvinciaEmpresa TEXT, FaxEmpresa TEXT, EmailEmpresa TEXT,
    CategoriaTecnico TEXT,
    ViaCliente TEXT, NumeroCliente TEXT, PisoCliente TEXT, PuertaCliente TEXT, FaxCliente TEXT,
    EmailCliente TEXT,
    DniRepresentante TEXT, ViaRepresentante TEXT, NumeroRepresentante TEXT, PisoRepresentante TEXT,
    PuertaRepresentante TEXT,
    ViaEmplazamiento TEXT, NumeroEmplazamiento TEXT, PisoEmplazamiento TEXT, PuertaEmplazamiento TEXT,
    Aforo INTEGER, Temporalidad INTEGER, Presupuesto REAL, PotAnterior REAL, Esquema TEXT,
    Basica INTEGER DEFAULT 0, PrevioSubDifOpcional INTEGER,
    DirIngeniero TEXT, PobIngeniero TEXT, TelIngeniero TEXT, ColIngeniero TEXT, NumeroVisado TEXT,
    AplicaRD INTEGER DEFAULT 0, AplicaITC INTEGER DEFAULT 0, Luminarias REAL,
    PlanosPlanta INTEGER DEFAULT 0, OtrosDocumentos INTEGER DEFAULT 0, TextoOtros TEXT
);

-- The main panel: 12 x 7 rows, used or not, each repeating its differential. TipoConductoPia is the cable
-- type, ";" and the rating of the differential's switch.
CREATE TABLE DetalleProyecto (
    IdProyecto INTEGER NOT NULL, IdDiferencial INTEGER NOT NULL, IdPia INTEGER NOT NULL,
    Intensidad INTEGER, Sensibilidad INTEGER, TensionDif INTEGER, TipoTensionPia TEXT,
    DifSinDiferencial INTEGER DEFAULT 0, DifClasse TEXT,
    D133a230Tri INTEGER DEFAULT 0, D230a230Tri INTEGER DEFAULT 0, MonoA400 INTEGER DEFAULT 0,
    ValorPia TEXT, SeccionPia TEXT, ReceptorPia TEXT, PotenciaPia REAL, CosPia REAL, LongitudPia INTEGER,
    MomentPia REAL,
    TipoConductoPia TEXT, TensionNominalAillPia INTEGER, AislamientoPia TEXT,
    ConTuboPia TEXT, EncastadoPia TEXT, SinEncastarPia TEXT, ConductoEnterradoPia TEXT,
    ConductoNeutroPia TEXT, ConductoProteccionPia TEXT, CparcialPia REAL, CtotalPia REAL,
    PRIMARY KEY (IdProyecto, IdDiferencial, IdPia)
);

-- The feeders of the sub-panels fed from the main switch: one row for each that exists.
CREATE TABLE CabeceraSubcuadroIga (
    IdProyecto INTEGER NOT NULL, SubCuadro INTEGER NOT NULL,
    DirectoReceptor INTEGER DEFAULT 0,
    Disjuntor INTEGER, InterruptorSub INTEGER, TensionSubcuadro INTEGER, CosDisjuntor REAL,
    SeccionDisjuntor TEXT, ReceptorDisjuntor TEXT, KwDisjuntor REAL, LongitudDisjuntor INTEGER,
    TipoCableDisjuntor TEXT, TensionNominalDisjuntor TEXT, AislamientoDisjuntor TEXT,
    TuboProtectorDisjuntor TEXT, EncastadoDisjuntor TEXT, SinEncastarDisjuntor TEXT,
    ConductoEnterradoDisjuntor TEXT,
    CaidaParcialDisjuntor REAL, CaidaTotalDisjuntor REAL, ConductoNeutroDisjuntor REAL,
    ConductoProteccionDisjuntor REAL,
    PRIMARY KEY (IdProyecto, SubCuadro)
);

-- Their lines: 4 x 7 rows for each, used or not.
CREATE TABLE SubcuadroIga (
    IdProyecto INTEGER NOT NULL, SubCuadro INTEGER NOT NULL, IdDiferencial INTEGER NOT NULL,
    IdPia INTEGER NOT NULL,
    Disjuntor INTEGER, InterruptorSub INTEGER, DirectoReceptor INTEGER DEFAULT 0,
    Intensidad INTEGER, Sensibilidad INTEGER, TensionDiferencialSub INTEGER,
    SubSinDiferencial INTEGER DEFAULT 0, DifClasseSubIga TEXT, EstadoDifSub INTEGER,
    D133a230TriSub INTEGER DEFAULT 0, D230a230TriSub INTEGER DEFAULT 0, MonoA400Sub INTEGER DEFAULT 0,
    PiaSub TEXT, SeccionSub TEXT, ReceptorSub TEXT, KwLineaSub REAL, CosSub REAL, LongitudSub INTEGER,
    TipoCableSub TEXT, TensionNominalSub TEXT, AislamientoSub TEXT,
    TuboProtectorSub TEXT, EncastadoSub TEXT, SinEncastarSub TEXT, ConductoEnterradoSub INTEGER,
    ConductoNeutroSub TEXT, ConductoProteccionSub TEXT, CaidaParcialSub REAL, CaidaTotalSub REAL,
    PRIMARY KEY (IdProyecto, SubCuadro, IdDiferencial, IdPia)
);

-- The feeders of the sub-panels fed from a main differential: 12 rows, with Disjuntor 0 where there is none.
CREATE TABLE CabeceraSubcuadro (
    IdProyecto INTEGER NOT NULL, IdDiferencial INTEGER NOT NULL,
    Disjuntor INTEGER, InterruptorSub INTEGER, TensionSubcuadro INTEGER, CosDisjuntor REAL,
    SeccionDisjuntor TEXT, ReceptorDisjuntor TEXT, KwDisjuntor REAL, LongitudDisjuntor INTEGER,
    TipoCableDisjuntor TEXT, TensionNominalDisjuntor TEXT, AislamientoDisjuntor TEXT,
    TuboProtectorDisjuntor TEXT, EncastadoDisjuntor TEXT, SinEncastarDisjuntor TEXT,
    ConductoEnterradoDisjuntor TEXT,
    CaidaParcialDisjuntor REAL, CaidaTotalDisjuntor REAL, ConductoNeutroDisjuntor REAL,
    ConductoProteccionDisjuntor REAL,
    PRIMARY KEY (IdProyecto, IdDiferencial)
);

-- Their lines: 12 x 4 x 7 rows, used or not.
CREATE TABLE Subcuadro (
    IdProyecto INTEGER NOT NULL, IdDiferencial INTEGER NOT NULL, IdDiferencialSub INTEGER NOT NULL,
    IdPia INTEGER NOT NULL,
    Disjuntor INTEGER, InterruptorSub INTEGER,
    Intensidad INTEGER, Sensibilidad INTEGER, TensionDiferencialSub INTEGER,
    SubSinDiferencial INTEGER DEFAULT 0, DifClasseSubPia TEXT, EstadoDifSub INTEGER,
    D133a230TriSub INTEGER DEFAULT 0, D230a230TriSub INTEGER DEFAULT 0, MonoA400Sub INTEGER DEFAULT 0,
    PiaSub TEXT, SeccionSub TEXT, ReceptorSub TEXT, KwLineaSub REAL, CosSub REAL, LongitudSub INTEGER,
    TipoCableSub TEXT, TensionNominalSub TEXT, AislamientoSub TEXT,
    TuboProtectorSub TEXT, EncastadoSub TEXT, SinEncastarSub TEXT, ConductoEnterradoSub INTEGER,
    ConductoNeutroSub TEXT, ConductoProteccionSub TEXT, CaidaParcialSub REAL, CaidaTotalSub REAL,
    PRIMARY KEY (IdProyecto, IdDiferencial, IdDiferencialSub, IdPia)
);
