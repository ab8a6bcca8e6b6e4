// The one-line diagram of a sub-panel, on as many pages as its branches need.

import { SIMBOLO, cifra, hay, unir } from "kit";
import { dibujarAlimentacion, dibujarPanel, hojasDelJuego, intercalar, leerRama, pagina,
         rotular } from "./unifilar.mjs";

/** `origen` is the device of the main panel that feeds it, and `hoja` the page where that stands. */
export function subcuadro(informe, { nombre, origen, hoja: hojaDelOrigen, ramas }) {
    const p = informe.fila(1);
    const { hojas } = dibujarPanel(informe, p, ramas.filter(rama => rama.lineas.length > 0), {
        subtitulo: (n, de) => de > 1 ? `${nombre} · hoja ${n} de ${de}` : nombre,
        desde: 3,
        entrada: barra => {
            rotular(barra.lienzo, barra.y + 3, unir(["Desde el cuadro general", origen, pagina(hojaDelOrigen)]),
                    unir([cifra(p.TensionSubcuadro, "V"), cifra(p.KwDisjuntor, "kW")]));
            barra.avanzar(2).poner(SIMBOLO.flecha).avanzar(4);
            intercalar(barra, SIMBOLO.automatico, `Disyuntor ${cifra(p.DisjuntorLinea, "A")}`);
            const arriba = dibujarAlimentacion(barra, "Línea de alimentación", {
                seccion: p.SeccionDisjuntor, cable: p.TipoCableDisjuntor, longitud: p.LongitudDisjuntor,
                caida: p.CaidaParcialDisjuntor });
            barra.avanzar(2);
            if (hay(p.InterruptorLinea))
                intercalar(barra, SIMBOLO.interruptor, `Interruptor ${cifra(p.InterruptorLinea, "A")}`);
            return arriba;
        },
    });
    return { Hojas: hojas };
}

/** The name, origin and branches of the sub-panel that a differential of the main panel feeds. */
export function leerSubcuadroDiferencial(informe) {
    const diferencial = informe.fila(1).IdDif;
    const origen = diferencial === null ? "" : `DIF ${diferencial + 1}`;
    const conLinea = (informe.parametros.SubcuadrosConLinea || []).includes(diferencial);
    return {
        nombre: origen ? `Subcuadro del ${origen}` : "Subcuadro",
        origen: conLinea ? origen : "",
        hoja: diferencial === null || !conLinea ? null : hojasDelJuego(informe, { diferencial }).cuadro(diferencial),
        ramas: informe.filas(1).map(fila => leerRama(fila, unir([origen, fila.IdDifSub + 1], "."),
                                                     fila.SubSinDiferencial, fila.DifClasseSubPia)),
    };
}

/** The name, origin and branches of a sub-panel that the main switch feeds. */
export function leerSubcuadroIga(informe) {
    const numero = informe.fila(1).SubCuadro;
    const propio = numero === null ? "" : `IGA ${numero + 1}`;
    return {
        nombre: unir(["Subcuadro del IGA", numero !== null && `n.º ${numero + 1}`], " "),
        origen: "IGA",
        hoja: numero === null ? null : hojasDelJuego(informe, { iga: numero }).cuadro(),
        ramas: informe.filas(1).map(fila => leerRama(fila, unir(["DIF", unir([propio, fila.IdDif + 1], ".")], " "),
                                                     fila.SubSinDiferencial, fila.DifClasseSubIga)),
    };
}
