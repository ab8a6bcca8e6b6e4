-- Supply line 1 of the example data: a made-up building of four floors and twenty meters.

-- What tells one consumer from another; the rest of its row follows from this.
CREATE TEMP TABLE Datos (tipo, numero, descripcio, watts, tensio, iga, mm2, longitud);
INSERT INTO Datos VALUES
    (1, 0, 'SERVICIOS COMUNES', 17320, 400, 25, 10, 6),
    (2, 0, 'GARAJE', 8000, 400, 20, 6, 18),
    (3, 0, 'TIENDA', 9200, 230, 40, 16, 14),
    (4, 0, 'TALLER', 13860, 400, 20, 6, 20),
    (5, 0, '1º A', 9200, 230, 40, 16, 11), (5, 1, '1º B', 9200, 230, 40, 16, 13),
    (5, 2, '1º C', 5750, 230, 25, 10, 11), (5, 3, '1º D', 5750, 230, 25, 10, 13),
    (5, 4, '2º A', 9200, 230, 40, 16, 14), (5, 5, '2º B', 9200, 230, 40, 16, 16),
    (5, 6, '2º C', 5750, 230, 25, 10, 14), (5, 7, '2º D', 5750, 230, 25, 10, 16),
    (5, 8, '3º A', 9200, 230, 40, 16, 17), (5, 9, '3º B', 9200, 230, 40, 16, 19),
    (5, 10, '3º C', 5750, 230, 25, 10, 17), (5, 11, '3º D', 5750, 230, 25, 10, 19),
    (5, 12, '4º A', 9200, 230, 40, 16, 20), (5, 13, '4º B', 9200, 230, 40, 16, 22),
    (5, 14, '4º C', 5750, 230, 25, 10, 20), (5, 15, '4º D', 5750, 230, 25, 10, 22);

INSERT INTO Contador SELECT 1, rowid - 1, tipo, numero FROM Datos;

-- The columns that the five tables of consumers share, in their order. A current is what the power gives at the
-- line's voltage and power factor: 0,85 on three phases, 1 on one.
CREATE TEMP VIEW Consumidores AS
SELECT 1, numero, descripcio, '',
    watts, round(watts / iif(tensio = 400, 400 * sqrt(3) * 0.85, 230.0), 2), tensio,
    round(iga * iif(tensio = 400, 400 * sqrt(3), 230.0) / 1000, 2),
    iga, '40/30', 63, 29, 6,
    iif(tensio = 400, '4x', '2x') || mm2 || '+' || mm2 || 'TT', 'TOXFREE ZH H07Z1-K AS', 750, 500, mm2, mm2,
    longitud, watts * longitud / 1000.0,
    round(iif(tensio = 400, 1, 2) * watts * longitud * 100.0 / (56 * mm2 * tensio * tensio), 4),
    'NO', iif(mm2 > 6, '40', '32'), '0', 0,
    iif(tensio = 400, 'Trifásica', 'Monofásica')
FROM Datos;

INSERT INTO ServeisComuns SELECT *, 7.5, 0, 3, 3.5, 0, 3.32 FROM Consumidores WHERE descripcio = 'SERVICIOS COMUNES';
INSERT INTO Parking SELECT *, 400, 'SI' FROM Consumidores WHERE descripcio = 'GARAJE';
INSERT INTO LocalComercial SELECT *, 90 FROM Consumidores WHERE descripcio = 'TIENDA';
INSERT INTO LocalIndustrial SELECT *, 110 FROM Consumidores WHERE descripcio = 'TALLER';
INSERT INTO Vivenda SELECT *, watts / 1000.0, watts < 9200, 'NO' FROM Consumidores WHERE descripcio LIKE '_º _';

-- Sixteen dwellings count as 12.5 of their mean power (ITC-BT-10): 93.44 kW, and 48.38 kW for the rest.
INSERT INTO DadesDAZ
    (IdDaz, TensioDAZ, PotenciaTotal, IntensitatTotal, LongitutTotal, MomentTotal, CaigudaParcialTotal,
     SeccioTotal, TipusCableTotal, TensioNominalAillamentTotal, AillamentInstalacioTotal,
     ConducteNeutreTotal, ConducteProtecTotal,
     SenseTubProtectorTotal, EncastatTotal, SenseEncastatTotal, ConducteEnterratTotal, DiametreTubTotal,
     CGPInCartiux, IGMin, PoderTall, numplantes, vivendesplanta,
     SumaContadors, SituaContadors, EmplazaContadors, MarcaContadors)
VALUES
    (1, 400, 141.82, 227.44, 15, 2127.3, 0.1583,
     '4x150+95TT', 'TOXFREE ZH RZ1-K AS', 1000, 500,
     150, 95,
     0, 160, 0, 0, 160,
     250, 250, 10, 4, 4,
     20, 'Planta Baja', 'Centralización Modular', 'Marca Ejemplo');

INSERT INTO DadesDAZ2
    (IdDaz, EtiquetaDaz, RutaEmplaza, MaxAdmissible, PotenciaOriginal, cosinusfilga, ResistenciaTerra)
VALUES
    (1, 'EDIFICIO AMPERIO', 'Emplazamientos\Amperio.png', 155.88, 0, 0.9, 12);
