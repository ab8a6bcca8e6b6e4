// The one-line diagram of the main panel.

import { ABAJO, DERECHA, LETRA, SIMBOLO, TRAZO, cableEInterruptor, cifra, con, diferencialDeCabecera, enumerar,
         hay, texto, unir } from "kit";
import { X, dibujarAlimentacion, dibujarPanel, hojasDelJuego, intercalar, leerRama, pagina,
         rotular } from "./unifilar.mjs";

const FUERTE = con(LETRA.dibujo, { negrita: true });
const DETALLE_LARGO = con(LETRA.dibujo, { puntos: 6.5, vertical: "arriba" });

/**
 * `equipo` lists, in their order on the bar, what hangs between the main switch and the differentials: any of
 * `transitorias`, `cabecera` and `subcuadros`.
 */
export function cuadro(informe, equipo) {
    const p = informe.fila(1);
    const hojasDe = hojasDelJuego(informe);
    const ramas = informe.filas(1).map(fila => leerRamaDelCuadro(fila, hojasDe))
        .filter(rama => rama.lineas.length > 0);
    const { hojas, hojaDe } = dibujarPanel(informe, p, ramas, {
        subtitulo: (n, de) => `Cuadro general de mando y protección · hoja ${n} de ${de}`,
        desde: 1,
        entrada: (barra, deLaHoja) => dibujarEntrada(barra, p, equipo, holguraCon(deLaHoja), hojasDe),
    });
    // For the set, which numbers the pages of every diagram by what each took.
    const HojaDelDiferencial = {};
    ramas.forEach(rama => { HojaDelDiferencial[rama.diferencial] = hojaDe.get(rama); });
    return { Hojas: hojas, HojaDelDiferencial };
}

function leerRamaDelCuadro(fila, hojasDe) {
    const rama = leerRama(fila, `DIF ${fila.IdDif + 1}`, fila.DifSinDiferencial, fila.DifClasse);
    rama.diferencial = fila.IdDif;
    for (const linea of rama.lineas) {
        const { cable, interruptor } = cableEInterruptor(linea.cable);
        linea.cable = cable;
        rama.interruptor = interruptor;
        if (hay(fila.DisjuntorLinea) && texto(linea.receptor).toUpperCase() === "SUBCUADRO") {
            const nombre = `Subcuadro del ${rama.nombre}`;
            const receptor = unir([nombre, pagina(hojasDe.diferencial(fila.IdDif))]);
            // Measured with two digits whatever its page, so that the layout does not follow the numbering; a
            // longer number only makes its letter a little smaller.
            Object.assign(linea, { receptor, medida: unir([nombre, pagina(88)]), destacada: true });
        }
    }
    return rama;
}

/** The room left between the head devices, of which a page full of lines has none to spare. */
function holguraCon(ramas) {
    return ramas.reduce((lineas, rama) => lineas + rama.lineas.length, 0) <= 14 ? 3.5 : 0;
}

/** From the meter to the last head device. Gives the y where the panel begins. */
function dibujarEntrada(barra, p, equipo, holgura, hojasDe) {
    barra.avanzar(1);
    rotular(barra.lienzo, barra.y + 4, "Contador",
            unir([cifra(p.TensionPrincipal, "V"), cifra(p.PotenciaMaxima, "kW")]), X.rotulo + 1);
    barra.poner(SIMBOLO.contador).avanzar(holgura);
    const arriba = dibujarAlimentacion(barra, "Derivación individual", {
        seccion: p.SeccionDerivacionIndividual, cable: p.TipoCableIga, longitud: p.LongitudIga,
        caida: p.CaidaParcialIga });

    barra.avanzar(1);
    if (hay(p.Icpm))
        intercalar(barra.avanzar(holgura), SIMBOLO.automatico, `ICPM ${cifra(p.Icpm, "A")}`);
    barra.avanzar(holgura);
    const permanentes = texto(p.campo1) === "Permanente" || (hay(p.campo1) && p.TipoSPD === 2);
    if (permanentes)
        dibujarDisparador(barra.lienzo, barra.y + 4);
    intercalar(barra, SIMBOLO.automatico, `IGA ${cifra(p.InterruptorGeneralAutomatico, "A")}`,
               permanentes ? "Protector de sobretensiones permanentes" : "");
    for (const dibujar of equipo)
        dibujar(barra.avanzar(holgura, TRAZO.barra), p, hojasDe);
    barra.avanzar(holgura, TRAZO.barra);
    return arriba;
}

/** The overvoltage release, which trips the main switch. */
function dibujarDisparador(lienzo, y) {
    lienzo.rectangulo(X.barra - 10.5, y - 2, 5, 4, TRAZO.hilo);
    lienzo.texto("U>", X.barra - 10.5, y - 2, 5, 4, con(LETRA.dibujo, { puntos: 6.5, alinear: "centro" }));
    lienzo.linea([X.barra - 5.5, y, X.barra - 1.2, y], con(TRAZO.hilo, { discontinua: true }));
}

export function transitorias(barra, p) {
    // A project stored before the kinds were told apart may bring a permanent protector here.
    if (texto(p.campo1) === "Permanente")
        return;
    const { lienzo, y } = barra.avanzar(4, TRAZO.barra);
    barra.derivar(DERECHA).avanzar(5).poner(SIMBOLO.descargador).avanzar(3).girar(ABAJO).avanzar(1.6)
        .poner(SIMBOLO.tierra);
    // The catalogue may name the device itself, or only its type: "Tipo 2".
    const tipo = texto(p.campo1);
    const detalle = /^protector/i.test(tipo) ? tipo : unir(["Protector", tipo], " ");
    const x = X.barra + 19.5, ancho = X.envolvente - 1 - x;
    const letra = lienzo.altoDe(detalle, ancho, LETRA.dibujo) > 3.5 ? DETALLE_LARGO : LETRA.dibujo;
    const alto = lienzo.altoDe(detalle, ancho, letra);
    lienzo.texto("Sobretensiones transitorias", x, y - 3.2, ancho, 3.2, FUERTE);
    lienzo.texto(detalle, x, y, ancho, alto, letra);
    barra.avanzar(Math.max(3, alto + 0.5), TRAZO.barra);
}

export function cabecera(barra, p) {
    intercalar(barra, SIMBOLO.diferencial, "Diferencial de cabecera", diferencialDeCabecera(p));
}

/** One branch stands for all the sub-panels that the main switch feeds, each behind a breaker of its own. */
export function subcuadros(barra, p, hojasDe) {
    const { lienzo, y } = barra.avanzar(5, TRAZO.barra);
    const numeros = texto(p.SubcuadrosIga).split(",").filter(texto).map(Number).sort((a, b) => a - b);
    const grupos = texto(p.ResumenSubcuadros).split(",").filter(texto).map(grupo => grupo.split("X").map(Number));
    const automaticos = grupos.reduce((suma, [cuantos]) => suma + cuantos, 0);
    const que = automaticos > 1
        ? `Automáticos, uno por subcuadro: ${enumerar(grupos.map(([cuantos, calibre]) =>
            `${cuantos} de ${cifra(calibre, "A")}`))}`
        : `Automático de ${cifra(grupos.length ? grupos[0][1] : "", "A")}`;
    const nombre = numeros.length > 1 ? "Subcuadros" : "Subcuadro";
    const paginas = numeros.map(numero => hojasDe.iga(numero - 1)).filter(numero => numero !== null);
    const donde = paginas.length > 1 ? `páginas ${enumerar(paginas)}` : pagina(paginas.length ? paginas[0] : null);

    barra.derivar(DERECHA).hasta(X.pia).poner(SIMBOLO.automatico).hasta(X.flecha).poner(SIMBOLO.flecha);
    lienzo.texto(grupos.length ? que : "", X.calibre, y - 6, X.flecha - X.calibre, 5.6,
                 con(LETRA.dibujo, { puntos: 7, negrita: true, vertical: "abajo" }));
    rotular(lienzo, y, `${nombre} del IGA n.º ${enumerar(numeros)}`, donde, X.receptor);
    barra.avanzar(3, TRAZO.barra);
}
