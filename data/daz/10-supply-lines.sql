-- The supply lines of buildings, as the sibling program writes them. This program only reads these tables.

-- One row for each line. Powers are in kW.
CREATE TABLE DadesDAZ (
    IdDaz INTEGER PRIMARY KEY,
    TensioDAZ INTEGER, PotenciaTotal REAL, IntensitatTotal REAL,
    SeccioTotal TEXT, TipusCableTotal TEXT, TensioNominalAillamentTotal INTEGER,
    AillamentInstalacioTotal INTEGER, ConducteNeutreTotal REAL, ConducteProtecTotal REAL,
    LongitutTotal REAL, MomentTotal REAL, CaigudaParcialTotal REAL,
    SenseTubProtectorTotal INTEGER, EncastatTotal INTEGER, SenseEncastatTotal INTEGER,
    ConducteEnterratTotal INTEGER, DiametreTubTotal INTEGER,
    CGPInCartiux INTEGER, IGMin INTEGER, PoderTall INTEGER,
    numplantes INTEGER, vivendesplanta INTEGER,
    SumaContadors INTEGER, SituaContadors TEXT, EmplazaContadors TEXT, MarcaContadors TEXT
);

-- At most one more row for each line. RutaEmplaza is the picture of the site plan.
CREATE TABLE DadesDAZ2 (
    IdDaz INTEGER PRIMARY KEY,
    EtiquetaDaz TEXT, RutaEmplaza TEXT,
    MaxAdmissible REAL, PotenciaOriginal REAL, cosinusfilga REAL, ResistenciaTerra REAL
);

-- The meters of a line. IdContador is the position on the diagram, 0 to 53. TipoContador names the table of
-- the consumer (1 ServeisComuns, 2 Parking, 3 LocalComercial, 4 LocalIndustrial, 5 Vivenda), SubTipoContador
-- its row.
CREATE TABLE Contador (
    IdDaz INTEGER NOT NULL, IdContador INTEGER NOT NULL,
    TipoContador INTEGER, SubTipoContador INTEGER,
    PRIMARY KEY (IdDaz, IdContador)
);

-- The five tables of consumers share their columns, each with the table's suffix, but for the last few.
CREATE TABLE ServeisComuns (
    IdDaz INTEGER NOT NULL, SubTipoContador INTEGER NOT NULL,
    descripcioSC TEXT, comentariSC TEXT,
    wattsSC REAL, ampersSC REAL, tensioliniaSC INTEGER, madmissibleSC REAL,
    igaSC INTEGER, disjuntorSC TEXT, fusibleSC INTEGER, caixaSC INTEGER, tallSC INTEGER,
    seccioSC TEXT, tipuscableSC TEXT, tensionominalSC INTEGER, aillamentSC INTEGER, conneutreSC REAL,
    conprotecSC REAL,
    longitudSC REAL, momentkwSC REAL, cparcialSC REAL,
    sensetubSC TEXT, encastatSC TEXT, senseencastatSC TEXT, conenterratSC INTEGER,
    TipusSC TEXT,
    PrevAscSC REAL, PrevFrioSC REAL, PrevGrupSC REAL, PrevAlumSC REAL, PrevPiscSC REAL, PrevOtroSC REAL,
    PRIMARY KEY (IdDaz, SubTipoContador)
);

CREATE TABLE Parking (
    IdDaz INTEGER NOT NULL, SubTipoContador INTEGER NOT NULL,
    descripcioP TEXT, comentariP TEXT,
    wattsP REAL, ampersP REAL, tensioliniaP INTEGER, madmissibleP REAL,
    igaP INTEGER, disjuntorP TEXT, fusibleP INTEGER, caixaP INTEGER, tallP INTEGER,
    seccioP TEXT, tipuscableP TEXT, tensionominalP INTEGER, aillamentP INTEGER, conneutreP REAL,
    conprotecP REAL,
    longitudP REAL, momentkwP REAL, cparcialP REAL,
    sensetubP TEXT, encastatP TEXT, senseencastatP TEXT, conenterratP INTEGER,
    MTipusP TEXT, MetrosP REAL, VentForzP TEXT,
    PRIMARY KEY (IdDaz, SubTipoContador)
);

CREATE TABLE LocalComercial (
    IdDaz INTEGER NOT NULL, SubTipoContador INTEGER NOT NULL,
    descripcioLC TEXT, comentariLC TEXT,
    wattsLC REAL, ampersLC REAL, tensioliniaLC INTEGER, madmissibleLC REAL,
    igaLC INTEGER, disjuntorLC TEXT, fusibleLC INTEGER, caixaLC INTEGER, tallLC INTEGER,
    seccioLC TEXT, tipuscableLC TEXT, tensionominalLC INTEGER, aillamentLC INTEGER, conneutreLC REAL,
    conprotecLC REAL,
    longitudLC REAL, momentkwLC REAL, cparcialLC REAL,
    sensetubLC TEXT, encastatLC TEXT, senseencastatLC TEXT, conenterratLC INTEGER,
    MTipusLC TEXT, MetrosLC REAL,
    PRIMARY KEY (IdDaz, SubTipoContador)
);

CREATE TABLE LocalIndustrial (
    IdDaz INTEGER NOT NULL, SubTipoContador INTEGER NOT NULL,
    descripcioLI TEXT, comentariLI TEXT,
    wattsLI REAL, ampersLI REAL, tensioliniaLI INTEGER, madmissibleLI REAL,
    igaLI INTEGER, disjuntorLI TEXT, fusibleLI INTEGER, caixaLI INTEGER, tallLI INTEGER,
    seccioLI TEXT, tipuscableLI TEXT, tensionominalLI INTEGER, aillamentLI INTEGER, conneutreLI REAL,
    conprotecLI REAL,
    longitudLI REAL, momentkwLI REAL, cparcialLI REAL,
    sensetubLI TEXT, encastatLI TEXT, senseencastatLI TEXT, conenterratLI INTEGER,
    MTipusLI TEXT, MetrosLI REAL,
    PRIMARY KEY (IdDaz, SubTipoContador)
);

CREATE TABLE Vivenda (
    IdDaz INTEGER NOT NULL, SubTipoContador INTEGER NOT NULL,
    descripcioV TEXT, comentariV TEXT,
    wattsV REAL, ampersV REAL, tensioliniaV INTEGER, madmissibleV REAL,
    igaV INTEGER, disjuntorV TEXT, fusibleV INTEGER, caixaV INTEGER, tallV INTEGER,
    seccioV TEXT, tipuscableV TEXT, tensionominalV INTEGER, aillamentV INTEGER, conneutreV REAL,
    conprotecV REAL,
    longitudV REAL, momentkwV REAL, cparcialV REAL,
    sensetubV TEXT, encastatV TEXT, senseencastatV TEXT, conenterratV INTEGER,
    MTipusV TEXT, KwV REAL, BasicaV INTEGER, NocturnaV TEXT,
    PRIMARY KEY (IdDaz, SubTipoContador)
);
