#include "shared/pastas_trabalho.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QImageWriter>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <optional>
#include <sys/stat.h>

#include "platform/arquivos.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

TApoioProceda* ApoioProceda = nullptr;

namespace {

// The working folders, in the order they are created.
const char* const kPastas[] = {
    "banco", "txt", "adr", "xml", "xml/contabilidade", "txt/ponto", "htm", "pdf", "xls", "bmp",
    "frp", "rav", "jpg", "som", "swf", "nfe", "nfe/xmlcompra", "nfe/backup", "foto", "curso",
    "som/TesPendente", "som/TesConcluido", "internet", "internet/enviar", "internet/recebido", "internet/local",
    "png", "png/grupo", "png/kit", "png/estoque"};

// Every picture file, in the order of writing, relative to "bmp".
const char* const kArquivos = R"(
    ../imagem/logodental.bmp logotipo.bmp logomarcalumenegro.bmp logomarcamirel.bmp logomarcamelvora.bmp
    logomarcatalcor.bmp LogomarcaParceiro.bmp lg.bmp vertical.bmp verticalpeq.bmp lgreg.bmp
    logorminiatura.bmp lgintegrax.bmp logotipo.jpg deliveryconcluido.bmp deliveryfazendo.bmp
    deliveryviajando.bmp deliverynovopedido.bmp expedicao.bmp logoingresso.bmp fastfood.bmp procedimento.bmp
    atualiza.bmp micro22.bmp scanner22.bmp atualiza22.bmp relogio22.bmp foto.bmp relogio19.bmp rapidez.bmp
    logoservico.bmp logoproducao.bmp logobens.bmp logovida.bmp logotelemarketing.bmp avancar.bmp
    certificado.bmp sql.bmp logomelvora.bmp tessaraorganizer.bmp camera.bmp corpo.bmp dente.bmp retornar.bmp
    util.bmp modulo.bmp etiqueta.bmp elo.bmp info.bmp alterar.bmp contagem.bmp handset.bmp imtrue.bmp
    logocinelor.bmp logomirel.bmp logolumenegro.bmp logocobranca.bmp logosolvetra.bmp logogeral.bmp
    logobrenvik.bmp logofinanceiro.bmp logocaixa.bmp imfalse.bmp venda.bmp f3dbedit.bmp cancela.bmp
    calculo.bmp stop.bmp envelope.bmp go.bmp impfiscal.bmp usuario22.bmp recebido.bmp custodia.bmp
    autofalante.bmp autofalante22.bmp checked.bmp unchecked.bmp obs22.bmp casa.bmp captura.bmp btbugs.bmp
    msdos.bmp setup.bmp proibido.bmp Tessara.bmp quorel.bmp ponto.bmp cores.bmp fonte.bmp email.bmp pdf.bmp
    html.bmp excel.bmp internet.bmp naofumante.bmp profissao.bmp smile.bmp ondara.bmp bomba.bmp fornec.bmp
    cozinhando.bmp limpar.bmp direitos.bmp relogio.bmp pasta.bmp kelvar.bmp balcao.bmp backup.bmp tabela.bmp
    dolar.bmp ordenar.bmp restaura.bmp carro.bmp indicador.bmp rejeitado.bmp carne.bmp mestre.bmp check.bmp
    clipot.bmp agendavisita.bmp climkt.bmp telefone.bmp posvenda.bmp standby.bmp oficina.bmp impressora.bmp
    moto.bmp refrigera.bmp ip.bmp vidro.bmp fax.bmp celular.bmp micro.bmp quadro.bmp simbolobase.bmp
    movimento.bmp cozinha.bmp estoque.bmp fatura.bmp baixa.bmp log.bmp converte.bmp recibo.bmp aperto.bmp
    rateio.bmp distribuir.bmp boleto.bmp ativar.bmp arquivar.bmp trabalhador.bmp download.bmp clone.bmp
    filtroon.bmp filtroof.bmp filtrar.bmp refresh.bmp autor.bmp chave.bmp chaves.bmp fone.bmp busca.bmp
    siga.bmp paraesquerda.bmp paradireita.bmp parabaixo.bmp paracima.bmp kit.bmp replicacaoativa.bmp
    replicacaooff.bmp replicacaoon.bmp grade.bmp master.bmp saida.bmp perfil.bmp relato.bmp contrato.bmp
    ata.bmp rede.bmp grafico.bmp grafico48.bmp agenda.bmp pagar.bmp novo.bmp jornal.bmp modulos.bmp nfe.bmp
    nfese.bmp anote.bmp megafone.bmp money.bmp maquina.bmp gravar.bmp arvore.bmp preview.bmp print.bmp
    impmelvora.bmp incluir.bmp mala.bmp barra.bmp excluir.bmp data.bmp help.bmp del.bmp cancelar.bmp
    desconto.bmp usuario.bmp mediador.bmp solucionador.bmp informativo.bmp usuarios.bmp bloqueio.bmp
    desbloqueio.bmp lista.bmp fecharativo.bmp fecharinativo.bmp compra.bmp ficheiro.bmp tributo.bmp
    natureza.bmp finpagar.bmp finpagas.bmp finreceber.bmp finrecebido.bmp fincompagar.bmp fincompagas.bmp
    mesalivre.bmp mesaativa.bmp mesaconta.bmp melvora.bmp oculos.bmp menino.bmp transporte.bmp Unidade.bmp
    menina.bmp scanner.bmp noteverde.bmp notevermelho.bmp vendedor.bmp internet48.bmp vendedor48.bmp
    cliente.bmp cliente48.bmp data48.bmp bomba48.bmp modulo48.bmp estado48.bmp estado.bmp revenda.bmp
    sped.bmp sintegra.bmp revendapot.bmp revenda48.bmp usuario48.bmp contagem48.bmp ondara48.bmp
    pesquisar48.bmp global.bmp config.bmp zoommais.bmp zoommais22.bmp zoommenus22.bmp data22.bmp
    tessaraorganizer48.bmp tessaraorganizer32.bmp tessaraorganizer22.bmp semdireito80.bmp etapa.bmp
    projeto.bmp ocorrencia.bmp
)";

// Files written from a component of another name.
const QMap<QString, QString>& excecoes() {
  static const QMap<QString, QString> m{{QStringLiteral("../imagem/logodental.bmp"), QStringLiteral("LogomarcaVarnel")},
                                        {QStringLiteral("logotipo.bmp"), QStringLiteral("LogomarcaVarnel")},
                                        {QStringLiteral("lg.bmp"), QStringLiteral("LogomarcaVarnel")},
                                        {QStringLiteral("vertical.bmp"), QStringLiteral("LogoVertical")},
                                        {QStringLiteral("verticalpeq.bmp"), QStringLiteral("LogoVerticalPequena")},
                                        {QStringLiteral("lgreg.bmp"), QStringLiteral("LogoReg")},
                                        {QStringLiteral("lgintegrax.bmp"), QStringLiteral("LogomarcaIntegrax")},
                                        {QStringLiteral("tessaraorganizer.bmp"), QStringLiteral("LogoTessaraOrganizer")},
                                        {QStringLiteral("Tessara.bmp"), QStringLiteral("tessaraorganizer32")},
                                        {QStringLiteral("oficina.bmp"), QStringLiteral("Carro")},
                                        {QStringLiteral("relato.bmp"), QStringLiteral("Relatorio")},
                                        {QStringLiteral("help.bmp"), QStringLiteral("novo")}};
  return m;
}

// The pictures of the form (every other component is a button glyph), keyed
// in lower case, with the caption each one shows.
struct Quadro {
  const char* caption;
  int largura, altura;
  bool vertical;
};
const QMap<QString, Quadro>& quadros() {
  static const QMap<QString, Quadro> m{
      {QStringLiteral("logomarcavarnel"), {"VARNEL", 320, 120, false}},
      {QStringLiteral("logomarcalumenegro"), {"Lumenegro", 320, 120, false}},
      {QStringLiteral("logomarcamirel"), {"Mirel", 320, 120, false}},
      {QStringLiteral("logomarcamelvora"), {"Melvora", 320, 120, false}},
      {QStringLiteral("logomarcatalcor"), {"Talcor", 320, 120, false}},
      {QStringLiteral("logomarcaparceiro"), {"Parceiro", 320, 120, false}},
      {QStringLiteral("logovertical"), {"VARNEL", 120, 320, true}},
      {QStringLiteral("logoverticalpequena"), {"VARNEL", 48, 160, true}},
      {QStringLiteral("logoreg"), {"VARNEL \u00ae", 200, 60, false}},
      {QStringLiteral("logorminiatura"), {"VARNEL", 96, 32, false}},
      {QStringLiteral("logomarcaintegrax"), {"Integrax", 320, 120, false}},
      {QStringLiteral("logomelvora"), {"Melvora", 240, 90, false}},
      {QStringLiteral("logotessaraorganizer"), {"Tessara Organizer", 320, 120, false}},
      {QStringLiteral("impressora"), {"Impressora", 96, 96, false}},
      {QStringLiteral("moto"), {"Moto", 96, 96, false}},
      {QStringLiteral("refrigera"), {"Refrigera\u00e7\u00e3o", 96, 96, false}},
      {QStringLiteral("fax"), {"Fax", 96, 96, false}},
      {QStringLiteral("celular"), {"Celular", 96, 96, false}},
      {QStringLiteral("micro"), {"Micro", 96, 96, false}}};
  return m;
}

enum class Simbolo { Letras, Certo, Caixa, Xis, Mais, Menos, Esquerda, Direita, Cima, Baixo };

Simbolo simboloDe(const QString& base) {
  static const QMap<QString, Simbolo> m{
      {QStringLiteral("check"), Simbolo::Certo},          {QStringLiteral("checked"), Simbolo::Certo},
      {QStringLiteral("imtrue"), Simbolo::Certo},         {QStringLiteral("unchecked"), Simbolo::Caixa},
      {QStringLiteral("imfalse"), Simbolo::Xis},          {QStringLiteral("cancela"), Simbolo::Xis},
      {QStringLiteral("cancelar"), Simbolo::Xis},         {QStringLiteral("excluir"), Simbolo::Xis},
      {QStringLiteral("del"), Simbolo::Xis},              {QStringLiteral("stop"), Simbolo::Xis},
      {QStringLiteral("proibido"), Simbolo::Xis},         {QStringLiteral("incluir"), Simbolo::Mais},
      {QStringLiteral("novo"), Simbolo::Mais},            {QStringLiteral("zoommais"), Simbolo::Mais},
      {QStringLiteral("zoommenus"), Simbolo::Menos},      {QStringLiteral("paraesquerda"), Simbolo::Esquerda},
      {QStringLiteral("retornar"), Simbolo::Esquerda},    {QStringLiteral("paradireita"), Simbolo::Direita},
      {QStringLiteral("avancar"), Simbolo::Direita},      {QStringLiteral("siga"), Simbolo::Direita},
      {QStringLiteral("go"), Simbolo::Direita},           {QStringLiteral("paracima"), Simbolo::Cima},
      {QStringLiteral("parabaixo"), Simbolo::Baixo},      {QStringLiteral("download"), Simbolo::Baixo},
      {QStringLiteral("fecharativo"), Simbolo::Xis},      {QStringLiteral("fecharinativo"), Simbolo::Xis}};
  return m.value(base, Simbolo::Letras);
}

// A stable colour per name (the same on every start and every machine).
QColor corDe(const QString& nome) {
  static const QRgb paleta[] = {0x1f4e79, 0x2e7d32, 0xc62828, 0x6a1b9a, 0xef6c00, 0x00838f,
                                0x4e342e, 0x283593, 0xad1457, 0x558b2f, 0x37474f, 0x0277bd};
  quint32 h = 2166136261u;
  for (QChar c : nome) h = (h ^ c.unicode()) * 16777619u;
  return QColor(paleta[h % (sizeof paleta / sizeof paleta[0])]);
}

QFont fonte(int pixels, bool negrito = true) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(std::max(pixels, 6));
  f.setBold(negrito);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// Sets the largest font up to `maximo` pixels that fits the text in the box.
void ajustarFonte(QPainter& p, const QString& texto, const QRectF& caixa, int maximo) {
  int px = maximo;
  for (; px > 6; --px) {
    p.setFont(fonte(px));
    const QRectF r = p.fontMetrics().boundingRect(texto);
    if (r.width() <= caixa.width() && r.height() <= caixa.height()) break;
  }
  p.setFont(fonte(px));
}

QImage desenharQuadro(const QString& chave, const Quadro& q) {
  QImage img(q.largura, q.altura, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QString caption = QString::fromUtf8(q.caption);
  const QColor cor = corDe(chave);
  const bool aparelho = q.largura == q.altura;
  if (aparelho) {
    // A device picture: a framed card with the device's initial and name.
    p.setPen(QPen(cor, 3));
    p.setBrush(cor.lighter(190));
    p.drawRoundedRect(QRectF(3, 3, q.largura - 6, q.altura - 6), 10, 10);
    p.setPen(cor.darker(120));
    p.setFont(fonte(q.altura / 2));
    p.drawText(QRectF(0, 4, q.largura, q.altura * 0.65), Qt::AlignCenter, caption.left(1));
    const QRectF rodape(6, q.altura * 0.66, q.largura - 12, q.altura * 0.28);
    ajustarFonte(p, caption, rodape, 14);
    p.drawText(rodape, Qt::AlignCenter, caption);
    return img;
  }
  // A logo: a coloured band with the name in white and a thin accent line.
  const int w = q.vertical ? q.altura : q.largura, h = q.vertical ? q.largura : q.altura;
  if (q.vertical) {
    p.translate(0, q.altura);
    p.rotate(-90);
  }
  const QRectF faixa(2, 2, w - 4, h - 4);
  p.setPen(Qt::NoPen);
  p.setBrush(cor);
  p.drawRoundedRect(faixa, h / 6.0, h / 6.0);
  p.setBrush(cor.lighter(160));
  p.drawRect(QRectF(w * 0.08, h * 0.78, w * 0.84, std::max(2.0, h * 0.04)));
  p.setPen(Qt::white);
  const QRectF area(w * 0.06, h * 0.12, w * 0.88, h * 0.62);
  ajustarFonte(p, caption, area, int(h * 0.5));
  p.drawText(area, Qt::AlignCenter, caption);
  return img;
}

void desenharSimbolo(QPainter& p, Simbolo s, const QRectF& r) {
  const qreal l = r.left(), t = r.top(), w = r.width(), h = r.height();
  auto pt = [&](qreal x, qreal y) { return QPointF(l + x * w, t + y * h); };
  QPainterPath c;
  switch (s) {
    case Simbolo::Certo:
      c.moveTo(pt(0.1, 0.55));
      c.lineTo(pt(0.4, 0.85));
      c.lineTo(pt(0.9, 0.15));
      break;
    case Simbolo::Caixa:
      c.addRect(QRectF(pt(0.15, 0.15), pt(0.85, 0.85)));
      break;
    case Simbolo::Xis:
      c.moveTo(pt(0.15, 0.15));
      c.lineTo(pt(0.85, 0.85));
      c.moveTo(pt(0.85, 0.15));
      c.lineTo(pt(0.15, 0.85));
      break;
    case Simbolo::Mais:
      c.moveTo(pt(0.5, 0.1));
      c.lineTo(pt(0.5, 0.9));
      [[fallthrough]];
    case Simbolo::Menos:
      c.moveTo(pt(0.1, 0.5));
      c.lineTo(pt(0.9, 0.5));
      break;
    case Simbolo::Esquerda:
    case Simbolo::Direita:
    case Simbolo::Cima:
    case Simbolo::Baixo: {
      // An arrow pointing right, turned to its direction.
      const int graus = s == Simbolo::Direita ? 0 : s == Simbolo::Baixo ? 90 : s == Simbolo::Esquerda ? 180 : 270;
      p.save();
      p.translate(r.center());
      p.rotate(graus);
      p.translate(-r.center());
      QPainterPath seta;
      seta.moveTo(pt(0.1, 0.5));
      seta.lineTo(pt(0.85, 0.5));
      seta.moveTo(pt(0.55, 0.2));
      seta.lineTo(pt(0.88, 0.5));
      seta.lineTo(pt(0.55, 0.8));
      p.drawPath(seta);
      p.restore();
      return;
    }
    case Simbolo::Letras:
      return;
  }
  p.drawPath(c);
}

QImage desenharGlifo(const QString& chave) {
  // The size is the number at the end of the name (22, 48 ...); 32 otherwise.
  qsizetype n = chave.size();
  while (n > 0 && chave.at(n - 1).isDigit()) --n;
  const QString base = chave.left(n);
  const int numero = chave.mid(n).toInt();
  const int lado = numero >= 16 && numero <= 96 ? numero : 32;

  QImage img(lado, lado, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor cor = corDe(base);
  p.setPen(QPen(cor.darker(130), 1));
  p.setBrush(cor);
  p.drawRoundedRect(QRectF(0.5, 0.5, lado - 1, lado - 1), lado / 5.0, lado / 5.0);
  const QRectF dentro(lado * 0.18, lado * 0.18, lado * 0.64, lado * 0.64);
  const Simbolo s = simboloDe(base);
  if (s != Simbolo::Letras) {
    p.setPen(QPen(Qt::white, std::max(2.0, lado / 9.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    desenharSimbolo(p, s, dentro);
    return img;
  }
  // Two letters of the name ("logo" names by the word after "logo").
  QString nome = base.startsWith(QStringLiteral("logo")) && base.size() > 5 ? base.mid(4) : base;
  const QString letras = nome.left(1).toUpper() + nome.mid(1, 1);
  p.setPen(Qt::white);
  ajustarFonte(p, letras, dentro, int(lado * 0.55));
  p.drawText(QRectF(0, 0, lado, lado), Qt::AlignCenter, letras);
  return img;
}

// The mark laid over a menu picture the user has no right to: a red ring
// crossed by a bar on white. The white is the ground that lets the picture
// underneath show through (the menu cuts it out), so the sign is read over
// the picture and the picture is still known.
QImage desenharSemDireito(int lado) {
  QImage img(lado, lado, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal traco = lado / 9.0;
  const QRectF anel(traco, traco, lado - 2 * traco, lado - 2 * traco);
  p.setPen(QPen(QColor(0xc6, 0x28, 0x28), traco, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(anel);
  // The bar from the upper left to the lower right, inside the ring.
  const QPointF c = anel.center();
  const qreal r = anel.width() / 2 - traco / 2;
  const qreal d = r * 0.7071;
  p.drawLine(QPointF(c.x() - d, c.y() - d), QPointF(c.x() + d, c.y() + d));
  return img;
}

QByteArray bitmap(const QImage& imagem) {
  QByteArray dados;
  QBuffer b(&dados);
  b.open(QIODevice::WriteOnly);
  QImageWriter(&b, "BMP").write(imagem);
  return dados;
}

QByteArray resumo(const QByteArray& dados) { return QCryptographicHash::hash(dados, QCryptographicHash::Md5).toHex(); }

// A file's size and time of change, read in one call (no local time is
// worked out); `Existe` false when there is nothing under the name.
struct EstadoArquivo {
  bool Existe = false;
  qint64 Tamanho = -1, Modificado = 0;
};
EstadoArquivo estadoDe(const QString& caminho) {
  struct stat st {};
  if (::stat(QFile::encodeName(caminho).constData(), &st) != 0) return {};
  return {true, qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// The record of the pictures the program wrote (name and digest of what it
// wrote), so that a picture the user replaced is told from the program's.
// Beside it, each file's size and time as the program last found it holding
// the program's picture (with that picture's digest): a file that still has
// them is not read again. The marks also name what drew those pictures
// (`geracao`): a start of the same program does not draw a picture whose
// file it finds as it left it, since it would draw the same one.
class Registro {
public:
  Registro(const QString& arquivo, const QByteArray& geracao) : m_arquivo(arquivo), m_geracao(geracao) {
    for (const QList<QByteArray>& partes : linhas(arquivo))
      if (partes.size() == 2) m_resumos.insert(QString::fromUtf8(partes[0]), partes[1]);
    for (const QList<QByteArray>& partes : linhas(marcas())) {
      if (partes.size() == 4)
        m_marcas.insert(QString::fromUtf8(partes[0]), {partes[1].toLongLong(), partes[2].toLongLong(), partes[3]});
      else if (partes.size() == 2 && partes[0] == kGeracao)
        m_geracaoLida = partes[1];
    }
  }
  // The digest of the program's picture the file holds, when the same
  // program found it with its size and time and the file still has them:
  // nothing to draw, read or write.
  std::optional<QByteArray> IntactoSemDesenhar(const QString& nome, const EstadoArquivo& arquivo) const {
    if (m_geracao.isEmpty() || m_geracao != m_geracaoLida) return std::nullopt;
    const Marca* m = marcaDoArquivo(nome, arquivo);
    return m ? std::optional(m->Digest) : std::nullopt;
  }
  bool DoPrograma(const QString& nome, const QByteArray& conteudo) const {
    return m_resumos.value(nome) == resumo(conteudo);
  }
  // Whether the file is as the program last found it, holding `digest`.
  bool Intacto(const QString& nome, const EstadoArquivo& arquivo, const QByteArray& digest) const {
    const Marca* m = marcaDoArquivo(nome, arquivo);
    return m && m->Digest == digest;
  }
  void Anotar(const QString& nome, const QByteArray& digest) {
    if (m_resumos.value(nome) == digest) return;
    m_resumos.insert(nome, digest);
    m_mudou = true;
  }
  void Marcar(const QString& nome, const EstadoArquivo& arquivo, const QByteArray& digest) {
    if (!arquivo.Existe) return;
    const Marca nova{arquivo.Tamanho, arquivo.Modificado, digest};
    const auto m = m_marcas.constFind(nome);
    if (m != m_marcas.cend() && m->Tamanho == nova.Tamanho && m->Modificado == nova.Modificado && m->Digest == digest)
      return;
    m_marcas.insert(nome, nova);
    m_marcasMudaram = true;
  }
  // `conferidas`: every picture was gone over with this program's drawings,
  // so the marks are now its own.
  void Gravar(bool conferidas) const {
    if (m_mudou) {
      QByteArray saida;
      for (auto i = m_resumos.cbegin(); i != m_resumos.cend(); ++i)
        saida += i.key().toUtf8() + '\t' + i.value() + '\n';
      GravarArquivoInteiro(m_arquivo, saida);
    }
    const QByteArray geracao = conferidas ? m_geracao : m_geracaoLida;
    if (m_marcasMudaram || geracao != m_geracaoLida) {
      QByteArray saida;
      if (!geracao.isEmpty()) saida += QByteArray(kGeracao) + '\t' + geracao + '\n';
      for (auto i = m_marcas.cbegin(); i != m_marcas.cend(); ++i)
        saida += i.key().toUtf8() + '\t' + QByteArray::number(i->Tamanho) + '\t' + QByteArray::number(i->Modificado) +
                 '\t' + i->Digest + '\n';
      GravarArquivoInteiro(marcas(), saida);
    }
  }

private:
  struct Marca {
    qint64 Tamanho = -1, Modificado = 0;
    QByteArray Digest;
  };
  static constexpr char kGeracao[] = "#geracao";
  // The file's mark, when the file still has the size and time it records.
  const Marca* marcaDoArquivo(const QString& nome, const EstadoArquivo& arquivo) const {
    const auto m = m_marcas.constFind(nome);
    return m != m_marcas.cend() && m->Tamanho == arquivo.Tamanho && m->Modificado == arquivo.Modificado ? &*m
                                                                                                       : nullptr;
  }
  QString marcas() const { return m_arquivo + QStringLiteral(".marcas"); }
  static QList<QList<QByteArray>> linhas(const QString& arquivo) {
    QList<QList<QByteArray>> r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return r;
    while (!f.atEnd()) r << f.readLine().trimmed().split('\t');
    return r;
  }
  QString m_arquivo;
  QByteArray m_geracao, m_geracaoLida;
  QMap<QString, QByteArray> m_resumos;
  QMap<QString, Marca> m_marcas;
  bool m_mudou = false, m_marcasMudaram = false;
};

}  // namespace

TApoioProceda::TApoioProceda(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
  ApoioProceda = this;
  FormCreate();
}

TApoioProceda::~TApoioProceda() {
  if (ApoioProceda == this) ApoioProceda = nullptr;
}

void TApoioProceda::FormClose() { deleteLater(); }

QByteArray SimboloDentalPadrao() { return bitmap(desenharGlifo(QStringLiteral("dente16"))); }

namespace {

QImage figura(const QString& componente) {
  const QString chave = componente.toLower();
  const auto q = quadros().constFind(chave);
  if (q != quadros().cend()) return desenharQuadro(chave, *q);
  if (chave == QLatin1String("semdireito80")) return desenharSemDireito(80);
  // Every glyph of the library is named by one of the files.
  for (const QString& nome : QString::fromLatin1(kArquivos).simplified().split(QLatin1Char(' '))) {
    if (QFileInfo(nome).completeBaseName().toLower() == chave || excecoes().value(nome).toLower() == chave)
      return desenharGlifo(chave);
  }
  return QImage();
}

// The bitmap file of a component's picture (lower case), drawn once per
// process: the drawings are the program's own and never change while it runs.
struct FiguraFeita {
  QByteArray Bitmap, Digest;
};
QHash<QString, FiguraFeita>& figurasFeitas() {
  static QHash<QString, FiguraFeita> feitas;
  return feitas;
}
int g_figurasDesenhadas = 0;
const FiguraFeita& figuraFeita(const QString& componente) {
  QHash<QString, FiguraFeita>& feitas = figurasFeitas();
  const auto f = feitas.constFind(componente);
  if (f != feitas.cend()) return *f;
  QByteArray dados = bitmap(figura(componente));
  QByteArray digest = resumo(dados);
  ++g_figurasDesenhadas;
  return *feitas.insert(componente, {std::move(dados), std::move(digest)});
}

// What draws the pictures: this program's own file (its code), the
// toolkit's version and the font the captions are drawn in. Empty when the
// program's file cannot be read: every start then draws them.
QByteArray geracaoDasFiguras() {
  const QString programa = QCoreApplication::applicationFilePath();
  const EstadoArquivo arquivo = programa.isEmpty() ? EstadoArquivo{} : estadoDe(programa);
  if (!arquivo.Existe) return {};
  const QFontInfo letra(fonte(14));
  return resumo(QFile::encodeName(programa) + '\n' + QByteArray::number(arquivo.Tamanho) + '\n' +
                QByteArray::number(arquivo.Modificado) + '\n' + qVersion() + '\n' + letra.family().toUtf8() + '\n' +
                letra.styleName().toUtf8());
}
QByteArray figuraEmBitmap(const QString& componente) { return figuraFeita(componente).Bitmap; }

int g_figurasConferidas = 0;

// The state of the library's folders and of the program's record and marks,
// kept after a start found every picture as the program wants it: while
// the same program finds them all still so, a start has nothing to look at
// file by file. A picture written, removed or renamed changes its folder's
// time; one edited in place changes nothing here, and a start that looked
// at it would keep it too (it is the user's). The record is written in
// place, so that writing it does not change the folder holding it; and it
// counts only when written some ticks of the file system's clock after the
// latest of those times (a change within the same tick would not show):
// 20 milliseconds where the times have fractions of a second, two seconds
// where they are whole seconds (an older file system's).
class ResumoDasPastas {
public:
  ResumoDasPastas(const QString& pasta, const QString& bmp, QByteArray geracao)
      : m_arquivo(bmp + QStringLiteral(".figuras.pastas")), m_geracao(std::move(geracao)),
        m_caminhos{bmp, pasta + QStringLiteral("/imagem"), bmp + QStringLiteral(".figuras"),
                   bmp + QStringLiteral(".figuras.marcas")} {}
  // Whether the folders are as the record left them.
  bool Conferem() const {
    if (m_geracao.isEmpty()) return false;
    QFile f(m_arquivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QList<QByteArray> partes = f.readAll().trimmed().split('\t');
    const Estados agora = estados();
    if (partes.size() != 3 || partes[0] != m_geracao || partes[1] != agora.Texto) return false;
    const qint64 folga = agora.MaisRecente % 1000000000 == 0 ? 2000000000 : 20000000;
    return partes[2].toLongLong() - agora.MaisRecente >= folga;
  }
  // Kept after a start that went over every picture.
  void Gravar() const {
    if (m_geracao.isEmpty()) return;
    QFile f(m_arquivo);
    // Made first when missing: making it changes its folder.
    if (!f.exists() && !GravarArquivoInteiro(m_arquivo, QByteArray())) return;
    const QByteArray texto = m_geracao + '\t' + estados().Texto + '\t' +
                             QByteArray::number(QDateTime::currentMSecsSinceEpoch() * 1000000) + '\n';
    if (f.open(QIODevice::ReadWrite)) {
      f.resize(0);
      f.write(texto);
    }
  }

private:
  // Each path's size and time as text, and the latest of the times.
  struct Estados {
    QByteArray Texto;
    qint64 MaisRecente = 0;
  };
  Estados estados() const {
    Estados r;
    for (const QString& c : m_caminhos) {
      const EstadoArquivo e = estadoDe(c);
      r.Texto += QByteArray::number(e.Existe ? e.Tamanho : -1) + ':' + QByteArray::number(e.Modificado) + ';';
      r.MaisRecente = std::max(r.MaisRecente, e.Modificado);
    }
    return r;
  }
  QString m_arquivo;
  QByteArray m_geracao;
  QStringList m_caminhos;
};

QStringList arquivosDaBiblioteca() {
  return QString::fromLatin1(kArquivos).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString componenteDoArquivo(const QString& nome) {
  return excecoes().value(nome, QFileInfo(nome).completeBaseName()).toLower();
}

}  // namespace

QImage TApoioProceda::Figura(const QString& componente) const { return figura(componente); }

void TApoioProceda::EsquecerFiguras() { figurasFeitas().clear(); }

int TApoioProceda::FigurasDesenhadas() { return g_figurasDesenhadas; }

int TApoioProceda::FigurasConferidas() { return g_figurasConferidas; }

void TApoioProceda::DesenharFiguras() {
  for (const QString& nome : arquivosDaBiblioteca())
    if (nome != QLatin1String("logotipo.jpg")) figuraEmBitmap(componenteDoArquivo(nome));
}

void TApoioProceda::CriaIcones() {
  TFormProceda& hub = *FormProceda;
  const QString pasta = hub.PastaPrograma();
  for (const char* p : kPastas) hub.CriaPasta(pasta + QLatin1Char('/') + QString::fromLatin1(p));

  const QString bmp = pasta + QStringLiteral("/bmp/");
  const QString jpg = bmp + QStringLiteral("logotipo.jpg");
  const QByteArray geracao = geracaoDasFiguras();
  const ResumoDasPastas resumoPastas(pasta, bmp, geracao);
  if (resumoPastas.Conferem()) return;
  Registro registro(bmp + QStringLiteral(".figuras"), geracao);
  bool conferidas = true;
  for (const QString& nome : arquivosDaBiblioteca()) {
    ++g_figurasConferidas;
    const QString caminho = QDir::cleanPath(bmp + nome);
    if (nome == QStringLiteral("logotipo.jpg")) {
      if (!QFileInfo::exists(jpg) && !hub.BmpParaJpg(bmp + QStringLiteral("logotipo.bmp"))) {
        conferidas = false;
        break;
      }
      continue;
    }
    // Written only once, so the installation's own copies are kept; the
    // company logo pair is the installation's once "logotipo.jpg" exists.
    const EstadoArquivo info = estadoDe(caminho);
    const bool existe = info.Existe;
    if (existe && (nome == QStringLiteral("../imagem/logodental.bmp") || nome == QStringLiteral("oficina.bmp")))
      continue;
    if (nome == QStringLiteral("logotipo.bmp") && QFileInfo::exists(jpg)) continue;
    if (nome.startsWith(QStringLiteral("../imagem/"))) hub.CriaPasta(pasta + QStringLiteral("/imagem"));
    if (existe) {
      if (const std::optional<QByteArray> digest = registro.IntactoSemDesenhar(nome, info)) {
        registro.Anotar(nome, *digest);
        continue;
      }
    }

    const FiguraFeita& feita = figuraFeita(componenteDoArquivo(nome));
    if (existe) {
      if (registro.Intacto(nome, info, feita.Digest)) {
        registro.Anotar(nome, feita.Digest);
        continue;
      }
      // A picture that is not the one the program wrote last is the user's.
      QFile atual(caminho);
      const QByteArray antes = atual.open(QIODevice::ReadOnly) ? atual.readAll() : QByteArray();
      if (antes == feita.Bitmap) {
        registro.Anotar(nome, feita.Digest);
        registro.Marcar(nome, info, feita.Digest);
        continue;
      }
      if (!registro.DoPrograma(nome, antes)) continue;
    }
    if (!GravarArquivoInteiro(caminho, feita.Bitmap)) {
      MostrarMensagem(TextoFalhaGravacao(caminho), QStringLiteral("Atenção"), QStringLiteral("ERRO"), 0,
                      CorMensagem::Vermelho);
      conferidas = false;
      break;
    }
    registro.Anotar(nome, feita.Digest);
    registro.Marcar(nome, estadoDe(caminho), feita.Digest);
  }
  registro.Gravar(conferidas);
  if (conferidas) resumoPastas.Gravar();
}
