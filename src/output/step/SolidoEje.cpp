#include "output/step/SolidoEje.h"

#include "output/EscrituraSegura.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Writer.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace ejes {

namespace {

constexpr double PI_OCCT = 3.14159265358979323846;
constexpr double HOLGURA = 1e-6;  // mm: longitudes menores se toman como nulas
constexpr double SOBRANTE = 1.0;  // mm que las herramientas de corte salen del eje
const std::string QUE = "el fichero STEP";  // en los mensajes
constexpr double SEPARACION = 1e-3;  // mm entre un vértice de más y el redondeo vecino

// Fallo de modelado con su mensaje para el usuario.
struct NoModelable {
  std::string motivo;
};

std::string Num(int i) { return std::to_string(i); }

// Vértice de un contorno del plano (x, r) con el radio que redondea su esquina.
struct Vertice {
  Vertice(double x_, double r_) : x(x_), r(r_) {}
  double x, r;
  double radio = 0;
  std::string quien;  // qué redondeo es, para el mensaje si no cabe
};

// Contorno cerrado de tramos rectos y esquinas de 90° redondeadas, como cara del plano z = 0.
TopoDS_Face CaraContorno(const std::vector<Vertice>& v) {
  const size_t n = v.size();
  auto Unitario = [](double dx, double dy) {
    const double l = std::hypot(dx, dy);
    return std::pair{dx / l, dy / l};
  };
  // Puntos de tangencia a cada lado de cada vértice.
  std::vector<gp_Pnt> entrada(n), salida(n);
  for (size_t i = 0; i < n; ++i) {
    const Vertice& a = v[(i + n - 1) % n];
    const Vertice& b = v[i];
    const Vertice& c = v[(i + 1) % n];
    const auto [ux, uy] = Unitario(a.x - b.x, a.r - b.r);
    const auto [wx, wy] = Unitario(c.x - b.x, c.r - b.r);
    entrada[i] = gp_Pnt(b.x + b.radio * ux, b.r + b.radio * uy, 0);
    salida[i] = gp_Pnt(b.x + b.radio * wx, b.r + b.radio * wy, 0);
  }
  BRepBuilderAPI_MakeWire hilo;
  for (size_t i = 0; i < n; ++i) {
    const Vertice& b = v[i];
    if (b.radio > HOLGURA) {
      // Centro a un radio de los dos lados; el punto medio del arco, hacia el vértice.
      const double cx = entrada[i].X() + salida[i].X() - b.x;
      const double cy = entrada[i].Y() + salida[i].Y() - b.r;
      const auto [mx, my] = Unitario(b.x - cx, b.r - cy);
      const gp_Pnt medio(cx + b.radio * mx, cy + b.radio * my, 0);
      GC_MakeArcOfCircle arco(entrada[i], medio, salida[i]);
      if (!arco.IsDone()) throw NoModelable{"no se puede trazar " + b.quien};
      hilo.Add(BRepBuilderAPI_MakeEdge(arco.Value()).Edge());
    }
    const gp_Pnt& desde = salida[i];
    const gp_Pnt& hasta = entrada[(i + 1) % n];
    if (desde.Distance(hasta) > HOLGURA) hilo.Add(BRepBuilderAPI_MakeEdge(desde, hasta).Edge());
  }
  if (!hilo.IsDone()) throw NoModelable{"el perfil del eje no forma un contorno cerrado"};
  BRepBuilderAPI_MakeFace cara(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), hilo.Wire());
  if (!cara.IsDone()) throw NoModelable{"el perfil del eje no forma una cara"};
  return cara.Face();
}

// Cada lado debe dar sitio a los redondeos de sus dos extremos.
void ComprobarRedondeos(const std::vector<Vertice>& v) {
  const size_t n = v.size();
  for (size_t i = 0; i < n; ++i) {
    const Vertice& a = v[i];
    const Vertice& b = v[(i + 1) % n];
    const double lado = std::hypot(b.x - a.x, b.r - a.r);
    if (a.radio + b.radio > lado + HOLGURA)
      throw NoModelable{(a.radio > 0 ? a.quien : b.quien) + " no cabe en el escalón o en la "
                        "longitud de la sección"};
  }
}

TopoDS_Shape Girar(const std::vector<Vertice>& contorno) {
  ComprobarRedondeos(contorno);
  const gp_Ax1 eje(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  // El perfil, abajo (-y) antes de girarlo: la costura de las caras de revolución queda lejos
  // de los chaveteros (+y). Si los cortara, el contorno de la cara cilíndrica enlazaría todas
  // las ranuras y el STEP tardaría con el cuadrado de su número.
  gp_Trsf media;
  media.SetRotation(eje, PI_OCCT);
  const TopoDS_Shape perfil = BRepBuilderAPI_Transform(CaraContorno(contorno), media, true).Shape();
  BRepPrimAPI_MakeRevol giro(perfil, eje, 2 * PI_OCCT);
  if (!giro.IsDone()) throw NoModelable{"no se puede girar el perfil del eje"};
  return giro.Shape();
}

float Radio(const std::vector<float>& radios, int i) {
  return i >= 0 && i < static_cast<int>(radios.size()) ? radios[static_cast<size_t>(i)] : 0.0f;
}

// Perfil exterior: el redondeo va en la esquina entrante, al pie de la sección menor.
std::vector<Vertice> ContornoExterior(const DatosEje& d) {
  const auto& s = d.seccionesExt;
  std::vector<Vertice> v{{0, 0}, {0, s[0].diametro / 2.0}};
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    const double r1 = s[i].diametro / 2.0, r2 = s[i + 1].diametro / 2.0;
    if (r1 == r2) continue;
    const double radio = Radio(d.radiosExt, static_cast<int>(i));
    const std::string quien = "el radio de redondeo exterior del cambio " +
                              Num(static_cast<int>(i) + 1);
    Vertice a{s[i].fin, r1}, b{s[i].fin, r2};
    (r1 < r2 ? a : b).radio = radio;
    (r1 < r2 ? a : b).quien = quien;
    v.push_back(a);
    v.push_back(b);
  }
  v.push_back({LongitudEje(d), s.back().diametro / 2.0});
  v.push_back({LongitudEje(d), 0});
  return v;
}

// Vértices de más en el perfil, a medio camino entre chaveteros seguidos: cada tramo
// cilíndrico queda como cara aparte con sus pocas ranuras. Una sola cara con todas hace que
// restarlas y escribirlas tarde con el cuadrado de su número. Nunca dentro de un redondeo.
std::vector<Vertice> DividirEntreChaveteros(const DatosEje& d, const std::vector<Vertice>& v) {
  std::vector<std::pair<double, double>> ranuras;
  for (const Chavetero& c : d.chaveteros)
    if (c.b > 0 && c.l > 0) ranuras.emplace_back(c.x, static_cast<double>(c.x) + c.l);
  std::sort(ranuras.begin(), ranuras.end());
  std::vector<double> cortes;
  double fin = -HUGE_VAL;
  for (const auto& [x0, x1] : ranuras) {
    if (x0 > fin + HOLGURA && fin > -HUGE_VAL) cortes.push_back((fin + x0) / 2);
    fin = std::max(fin, x1);
  }
  std::vector<Vertice> r;
  r.reserve(v.size() + cortes.size());
  size_t k = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    r.push_back(v[i]);
    if (i + 1 == v.size()) break;
    const Vertice& b = v[i + 1];
    // Sólo en los lados horizontales de arriba.
    if (!(v[i].r == b.r && b.r > 0 && b.x > v[i].x)) continue;
    for (; k < cortes.size() && cortes[k] < b.x; ++k) {
      const double x = cortes[k];
      if (x - r.back().x > r.back().radio + SEPARACION && b.x - x > b.radio + SEPARACION)
        r.push_back({x, b.r});
    }
  }
  return r;
}

// Cada tramo seguido de huecos con diámetro es una pieza que se resta. El redondeo va en la
// esquina del hueco de mayor diámetro, que es la entrante del material.
std::vector<std::vector<Vertice>> ContornosHuecos(const DatosEje& d) {
  const auto& s = d.seccionesInt;
  const double largo = LongitudEje(d);
  const int m = Cantidad(s);
  std::vector<std::vector<Vertice>> piezas;
  int i = 0;
  while (i < m) {
    if (s[static_cast<size_t>(i)].diametro <= 0 || InicioSeccion(s, i) >= largo) {
      ++i;
      continue;
    }
    const int a = i;
    int b = a;
    while (b + 1 < m && s[static_cast<size_t>(b + 1)].diametro > 0 &&
           InicioSeccion(s, b + 1) < largo && s[static_cast<size_t>(b)].fin < largo)
      ++b;
    auto Quien = [](int k) { return "el radio de redondeo interior del cambio " + Num(k + 1); };
    auto R = [&](int k) { return s[static_cast<size_t>(k)].diametro / 2.0; };
    const double inicio = InicioSeccion(s, a);
    const bool abiertoIzq = inicio <= 0;
    const bool abiertoDer = s[static_cast<size_t>(b)].fin >= largo;
    const double x0 = abiertoIzq ? -SOBRANTE : inicio;
    const double x1 = abiertoDer ? largo + SOBRANTE : s[static_cast<size_t>(b)].fin;
    std::vector<Vertice> v{{x0, 0}, {x0, R(a)}};
    if (!abiertoIzq) {
      v.back().radio = Radio(d.radiosInt, a - 1);
      v.back().quien = Quien(a - 1);
    }
    for (int k = a; k < b; ++k) {
      const double r1 = R(k), r2 = R(k + 1), x = s[static_cast<size_t>(k)].fin;
      if (r1 == r2) continue;
      Vertice p{x, r1}, q{x, r2};
      (r1 > r2 ? p : q).radio = Radio(d.radiosInt, k);
      (r1 > r2 ? p : q).quien = Quien(k);
      v.push_back(p);
      v.push_back(q);
    }
    v.push_back({x1, R(b)});
    if (!abiertoDer) {
      v.back().radio = Radio(d.radiosInt, b);
      v.back().quien = Quien(b);
    }
    v.push_back({x1, 0});
    piezas.push_back(std::move(v));
    i = b + 1;
  }
  return piezas;
}

// Menor radio exterior entre x0 y x1.
double RadioExteriorMinimo(const DatosEje& d, double x0, double x1) {
  double minimo = HUGE_VAL;
  for (int i = 0; i < Cantidad(d.seccionesExt); ++i) {
    const double a = InicioSeccion(d.seccionesExt, i), b = d.seccionesExt[static_cast<size_t>(i)].fin;
    if (b > x0 && a < x1) minimo = std::min(minimo, d.seccionesExt[static_cast<size_t>(i)].diametro / 2.0);
  }
  return minimo;
}

void ComprobarGeometria(const DatosEje& d) {
  if (LongitudEje(d) <= 0) throw NoModelable{"el eje no tiene secciones"};
  for (int i = 0; i < Cantidad(d.seccionesExt); ++i) {
    const Seccion& s = d.seccionesExt[static_cast<size_t>(i)];
    if (!(s.diametro > 0) || !(s.fin > InicioSeccion(d.seccionesExt, i)))
      throw NoModelable{"la sección exterior " + Num(i + 1) + " no tiene diámetro o longitud"};
  }
  for (int i = 0; i < Cantidad(d.seccionesInt); ++i) {
    const Seccion& s = d.seccionesInt[static_cast<size_t>(i)];
    const double x0 = InicioSeccion(d.seccionesInt, i);
    const double x1 = std::min<double>(s.fin, LongitudEje(d));
    if (s.diametro > 0 && x1 > x0 && s.diametro / 2.0 >= RadioExteriorMinimo(d, x0, x1) - HOLGURA)
      throw NoModelable{"el hueco " + Num(i + 1) + " no deja pared dentro de la sección exterior"};
  }
}

std::optional<double> DiametroEn(const DatosEje& d, double x) {
  for (const Seccion& s : d.seccionesExt)
    if (s.fin > x) return s.diametro;
  return std::nullopt;
}

// Ranura de extremos redondos: su planta en el plano y = fondo, levantada hasta salir del eje.
TopoDS_Shape HerramientaChavetero(const Chavetero& c, double fondo, double alto) {
  const double w = c.b / 2.0;
  const double xa = c.x + w, xb = c.x + c.l - w;
  BRepBuilderAPI_MakeWire hilo;
  auto P = [fondo](double x, double z) { return gp_Pnt(x, fondo, z); };
  if (xb - xa > HOLGURA) {
    hilo.Add(BRepBuilderAPI_MakeEdge(P(xa, -w), P(xb, -w)).Edge());
    hilo.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(P(xb, -w), P(xb + w, 0), P(xb, w)).Value()).Edge());
    hilo.Add(BRepBuilderAPI_MakeEdge(P(xb, w), P(xa, w)).Edge());
    hilo.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(P(xa, w), P(xa - w, 0), P(xa, -w)).Value()).Edge());
  } else {
    const double xm = (xa + xb) / 2;
    hilo.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(P(xm, -w), P(xm + w, 0), P(xm, w)).Value()).Edge());
    hilo.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(P(xm, w), P(xm - w, 0), P(xm, -w)).Value()).Edge());
  }
  BRepBuilderAPI_MakeFace planta(gp_Pln(P(0, 0), gp_Dir(0, 1, 0)), hilo.Wire());
  BRepPrimAPI_MakePrism prisma(planta.Face(), gp_Vec(0, alto, 0));
  return prisma.Shape();
}

// El R1 redondea las aristas del fondo de la herramienta; si no se puede, queda viva.
std::optional<TopoDS_Shape> RedondearFondo(const TopoDS_Shape& herramienta, double r1,
                                           double fondo) {
  try {
    BRepFilletAPI_MakeFillet redondeo(herramienta);
    for (TopExp_Explorer e(herramienta, TopAbs_EDGE); e.More(); e.Next()) {
      GProp_GProps g;
      BRepGProp::LinearProperties(e.Current(), g);
      // Aristas del fondo: su centro de masas está en el plano del fondo.
      if (std::abs(g.CentreOfMass().Y() - fondo) < 1e-7) redondeo.Add(r1, TopoDS::Edge(e.Current()));
    }
    redondeo.Build();
    if (!redondeo.IsDone()) return std::nullopt;
    TopoDS_Shape s = redondeo.Shape();
    if (!BRepCheck_Analyzer(s).IsValid()) return std::nullopt;
    return s;
  } catch (const Standard_Failure&) {
    return std::nullopt;
  }
}

// Todas las herramientas (huecos y ranuras) se restan en una sola operación: restarlas de una
// en una rehace cada vez el sólido entero, y el tiempo crece con el cuadrado de su número.
TopoDS_Shape RestarTodas(const TopoDS_Shape& eje, const TopTools_ListOfShape& herramientas) {
  if (herramientas.IsEmpty()) return eje;
  TopTools_ListOfShape argumentos;
  argumentos.Append(eje);
  BRepAlgoAPI_Cut corte;
  corte.SetArguments(argumentos);
  corte.SetTools(herramientas);
  corte.SetUseOBB(true);
  corte.Build();
  if (!corte.IsDone() || corte.HasErrors())
    throw NoModelable{"no se pueden restar los huecos y los chaveteros"};
  return corte.Shape();
}

TopoDS_Shape ModelarEje(const DatosEje& d, std::vector<std::string>& notas) {
  ComprobarGeometria(d);
  TopoDS_Shape eje = Girar(DividirEntreChaveteros(d, ContornoExterior(d)));
  TopTools_ListOfShape herramientas;
  for (const auto& hueco : ContornosHuecos(d)) herramientas.Append(Girar(hueco));

  const double radioMax = DiametroMaximo(d) / 2.0;
  for (int i = 0; i < Cantidad(d.chaveteros); ++i) {
    const Chavetero& c = d.chaveteros[static_cast<size_t>(i)];
    if (!(c.b > 0)) continue;
    const std::string nombre = "el chavetero " + Num(i + 1);
    const auto diametro = DiametroEn(d, c.x);
    if (!diametro || c.x < 0) throw NoModelable{nombre + " empieza fuera del eje"};
    if (!(c.l >= c.b)) throw NoModelable{nombre + " es más corto que ancho"};
    if (!(c.b < *diametro)) throw NoModelable{nombre + " es más ancho que su sección"};
    const double fondo = *diametro / 2.0 - c.t;
    if (!(c.t > 0) || !(fondo > 0)) throw NoModelable{nombre + " no tiene una profundidad posible"};
    TopoDS_Shape herramienta = HerramientaChavetero(c, fondo, radioMax + SOBRANTE - fondo);
    if (c.r1 > 0) {
      const auto redondeada =
          c.r1 < c.b / 2.0 ? RedondearFondo(herramienta, c.r1, fondo) : std::nullopt;
      if (redondeada) herramienta = *redondeada;
      else notas.push_back("El radio R1 de " + nombre + " no cabe en el modelo: el fondo queda en arista viva");
    }
    herramientas.Append(herramienta);
  }
  eje = RestarTodas(eje, herramientas);

  int solidos = 0;
  for (TopExp_Explorer e(eje, TopAbs_SOLID); e.More(); e.Next()) ++solidos;
  if (solidos != 1) throw NoModelable{"el eje queda partido en varias piezas"};
  if (!BRepCheck_Analyzer(eje).IsValid()) throw NoModelable{"el sólido resultante no es válido"};
  GProp_GProps g;
  BRepGProp::VolumeProperties(eje, g);
  if (!(g.Mass() > 0)) throw NoModelable{"el sólido resultante no tiene volumen"};
  return eje;
}

bool EscribirStep(const TopoDS_Shape& eje, const std::string& ruta) {
  // El escritor informa por la salida estándar, que en la calculadora es la de resultados.
  Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
  STEPControl_Controller::Init();
  Interface_Static::SetCVal("write.step.schema", "AP214IS");
  Interface_Static::SetCVal("write.step.unit", "MM");
  Interface_Static::SetCVal("write.step.product.name", "Eje");
  STEPControl_Writer escritor;
  if (escritor.Transfer(eje, STEPControl_ManifoldSolidBrep) != IFSelect_RetDone) return false;
  return escritor.Write(ruta.c_str()) == IFSelect_RetDone;
}

}  // namespace

ResultadoStep EscribirStepEje(const DatosEje& datos, const std::string& ruta) {
  ResultadoStep r;
  // Un destino imposible se dice antes de modelar, que puede tardar.
  if (r.error = ComprobarDestino(ruta, QUE); !r.error.empty()) return r;
  const std::string prefijo = "No se puede modelar el eje: ";
  TopoDS_Shape eje;
  try {
    eje = ModelarEje(datos, r.notas);
  } catch (const NoModelable& e) {
    r.error = prefijo + e.motivo + ".";
    return r;
  } catch (const Standard_Failure&) {
    r.error = prefijo + "el modelador geométrico no ha podido construirlo.";
    return r;
  }
  r.error = EscribirFicheroSeguro(ruta, [&eje](const std::string& temporal) {
    try {
      return EscribirStep(eje, temporal);
    } catch (const Standard_Failure&) {
      return false;
    }
  }, QUE);
  if (!r.error.empty()) return r;
  r.escrito = true;
  return r;
}

}  // namespace ejes
