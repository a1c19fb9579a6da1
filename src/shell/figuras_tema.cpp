/*
 * Turns a button, slot or module name into a pixmap. The name is cut down to its core word, a
 * keyword table gives candidate theme icon names for it, and the first candidate the active theme
 * can draw is centred on a transparent square. The theme is chosen once, on the first request, and
 * that choice also extends Qt's process-wide icon search paths, so icon lookups must go through
 * TemaIcones first. Within these functions FiguraModulo alone tries the user's folder before the
 * theme; other callers have to combine the two themselves. Failure shows as a null pixmap or an
 * empty list.
 */
#include "shell/figuras_tema.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>

namespace {

// The meanings, tested in this order against the button's name without its
// prefix and state digit (lower case): the first keyword found decides.
// Each lists Breeze names first, then Adwaita's and the common ones.
const struct {
  // Must be lower case, because the names compared with it are lowered first. It matches anywhere
  // in the core word, so a short key placed too early takes over longer names: "cliente" above
  // "clientepotencial" would hide the latter.
  const char* chave;
  // Separated by spaces and tried from left to right, so later names serve themes that lack the
  // earlier ones.
  const char* icones;
} kSentidos[] = {
    // the modules of the tree ("Modulo" + caption)
    {"modulocaixa", "view-financial-payment-mode accessories-calculator"},
    {"moduloestoque", "package-x-generic emblem-package"},
    {"modulofinanceiro", "wallet-open view-financial-list x-office-spreadsheet"},
    {"modulocobranca", "view-financial-payment-mode mail-mark-important"},
    {"modulolumenegro", "battery"},
    {"modulomirel", "applications-science"},
    {"modulomelvora", "emblem-favorite"},
    {"modulootica", "zoom-in"},
    {"modulooficina", "applications-engineering preferences-other"},
    {"modulopisecofins", "x-office-document"},
    {"modulotabelas", "x-office-spreadsheet view-list-details"},
    {"modulorelatorios", "x-office-document document-print-preview"},
    {"moduloutilitarios", "applications-utilities applications-system preferences-system"},
    // before the words they contain
    {"combustivel", "battery"},
    {"image18", "system-switch-user system-users"},
    {"image62", "system-switch-user system-users"},
    {"image76", "system-switch-user system-users"},
    {"botao", "emblem-system preferences-other"},
    {"saida", "system-log-out application-exit"},
    {"sair", "application-exit system-log-out"},
    // people
    {"clientepotencial", "im-user-away contact-new user-away avatar-default"},
    {"cliente", "system-users x-office-address-book"},
    {"fornecedor", "package-x-generic emblem-package"},
    {"vendedor", "user-identity avatar-default user-info"},
    {"usuarioativo", "user-online user-available system-users"},
    {"usuario", "user-identity avatar-default"},
    {"direitoautoral", "help-about"},
    {"direito", "dialog-password security-high"},
    {"senha", "dialog-password"},
    {"empresa", "network-workgroup go-home user-home"},
    // money
    {"formapagamento", "wallet-open view-bank-account accessories-calculator"},
    {"comissao", "wallet-open view-bank-account-savings x-office-spreadsheet"},
    {"pagar", "wallet-closed view-financial-payment-mode x-office-spreadsheet"},
    {"pago", "wallet-closed view-financial-payment-mode x-office-spreadsheet"},
    {"receber", "wallet-open view-financial-list x-office-spreadsheet"},
    {"recebido", "wallet-open view-financial-list x-office-spreadsheet"},
    {"perdido", "dialog-warning"},
    {"saldo", "view-bank-account accessories-calculator"},
    {"extrato", "view-financial-list x-office-spreadsheet"},
    {"contacorrente", "view-bank-account x-office-spreadsheet"},
    {"banco", "view-bank x-office-spreadsheet"},
    {"doc", "view-financial-transfer network-transmit-receive"},
    {"custo", "view-financial-category-expense x-office-spreadsheet"},
    {"master", "view-financial-category-expense x-office-spreadsheet"},
    {"rateio", "office-chart-pie x-office-spreadsheet"},
    {"cobranca", "view-financial-payment-mode mail-mark-important"},
    {"bordero", "view-financial-list x-office-document"},
    {"ocorrencia", "dialog-information"},
    {"dolar", "view-currency-list accessories-calculator"},
    {"envelope", "mail-message mail-read"},
    {"caixa", "view-financial-payment-mode accessories-calculator"},
    {"pagamento", "view-financial-payment-mode accessories-calculator"},
    {"calculadora", "accessories-calculator"},
    {"calculo", "accessories-calculator"},
    {"desconto", "accessories-calculator"},
    // sales and stock
    {"balcao", "view-list-details system-users"},
    {"prevenda", "edit-paste document-import"},
    {"orcamento", "x-office-document text-x-generic"},
    {"dav", "x-office-document text-x-generic"},
    {"troca", "object-flip-horizontal view-refresh"},
    {"grade", "view-grid x-office-spreadsheet"},
    {"consulta", "edit-find system-search"},
    {"busca", "edit-find system-search"},
    {"expedicao", "mail-send package-x-generic"},
    {"transferencia", "network-transmit-receive"},
    {"transfere", "network-transmit-receive"},
    {"movimento", "view-list-details x-office-document"},
    {"estoque", "package-x-generic emblem-package"},
    {"produto", "package-x-generic emblem-package"},
    {"ajuste", "document-edit accessories-text-editor"},
    {"contagem", "view-sort-ascending"},
    {"kit", "package-x-generic emblem-package"},
    {"grupo", "folder"},
    {"tributo", "accessories-calculator"},
    {"natureza", "document-properties"},
    {"unidade", "format-list-ordered view-sort-ascending"},
    {"transporte", "mail-send package-x-generic"},
    {"unirvenda", "edit-copy"},
    {"estado", "mark-location"},
    {"cidade", "mark-location"},
    {"bairro", "mark-location"},
    // reports
    {"grafico", "office-chart-bar x-office-presentation"},
    {"relatorio", "x-office-document document-print-preview"},
    {"sped", "x-office-document text-x-generic"},
    {"sintegra", "x-office-document text-x-generic"},
    {"receitabruta", "x-office-spreadsheet"},
    {"preview", "document-print-preview"},
    {"previa", "document-print-preview"},
    {"imprimir", "document-print"},
    {"paf", "printer"},
    // tools
    {"config", "preferences-system configure"},
    {"sql", "utilities-terminal"},
    {"log", "document-open-recent"},
    {"rede", "network-workgroup network-server"},
    {"backup", "drive-harddisk document-save"},
    {"restaura", "document-revert"},
    {"sincronizar", "view-refresh"},
    {"cargaservidor", "network-server network-transmit-receive"},
    {"arquivar", "folder"},
    {"ativar", "document-open"},
    {"importar", "document-open"},
    {"capturarempresa", "network-receive edit-copy"},
    {"captura", "insert-object"},
    {"ondara", "folder-remote network-transmit"},
    // the general icon strip and the toolbars
    {"internet", "web-browser applications-internet"},
    {"help", "help-browser help-contents"},
    {"mestre", "media-playback-start video-x-generic"},
    {"tessara", "x-office-calendar"},
    {"agenda", "appointment-new x-office-calendar"},
    {"quorel", "mail-unread mail-message-new"},
    {"telefonevarnel", "call-start"},
    {"telefone", "x-office-address-book"},
    {"info", "dialog-information help-about"},
    {"ponto", "appointment-soon"},
    {"email", "mail-send"},
    {"mail", "mail-send"},
    {"check", "dialog-password"},
    {"gravar", "document-save"},
    {"siga", "go-next"},
    {"incluir", "list-add document-new"},
    {"excluir", "edit-delete"},
    {"cancelar", "process-stop"},
    {"editar", "accessories-text-editor"},
    {"filtro", "system-search"},
    {"clonar", "edit-copy"},
    {"data", "x-office-calendar"},
    {"limpar", "edit-clear"},
    {"refresh", "view-refresh"},
    // the trade verticals
    {"atendimento", "system-users"},
    {"mesa", "view-grid x-office-spreadsheet"},
    {"cozinha", "appointment-soon"},
    {"receita", "accessories-text-editor"},
    {"delivery", "mail-send"},
    {"fastfood", "view-list-details"},
    {"veiculo", "mark-location"},
    {"medicao", "zoom-in"},
    {"historico", "document-open-recent"},
    {"intervencao", "printer"},
    {"encerrante", "x-office-spreadsheet"},
    {"afericao", "zoom-fit-best"},
    {"tanque", "battery-good"},
    {"bomba", "battery"},
    {"preco", "accessories-calculator"},
    {"util", "applications-utilities preferences-other"},
    // the movement window's toolbar and the counter: the electronic notes
    // sent to the tax office, the bank slip, the glass cuts, the supplier's
    // XML, the prospect, the serial numbers, the labels...
    {"nfse", "document-send mail-send"},
    {"nfe", "document-send mail-send"},
    {"boleto", "view-barcode emblem-documents x-office-document"},
    {"vidro", "edit-cut"},
    {"xml", "document-import document-open"},
    {"clipot", "im-user-away contact-new user-away avatar-default"},
    {"ativo", "view-filter emblem-default"},
    {"converter", "go-jump view-refresh"},
    {"serie", "format-list-numbered input-dialpad"},
    {"validade", "appointment-soon x-office-calendar"},
    {"calcular", "accessories-calculator"},
    {"etiqueta", "tag bookmark-new"},
    {"piscofins", "accessories-calculator"},
};

// The name without its prefix and state digit, in lower case.
QString nucleo(QString nome) {
  // Drops one digit at most, so a name whose own last character is 0 or 1 must still carry its
  // state digit to keep it.
  if (nome.endsWith(QLatin1Char('0')) || nome.endsWith(QLatin1Char('1'))) nome.chop(1);
  // Longer prefixes stand before the shorter ones they begin with, since the loop stops at the
  // first match: with "Bt54" first, "Bt54AzSaida" would leave "AzSaida". The comparison is case
  // sensitive, so lower-case names such as "modulocaixa" pass through whole.
  for (const char* prefixo : {"BtMenu", "ImMenu", "Bt32Az", "Bt54Az", "Bt54", "Im32", "ImCx", "ImOt", "ImMr", "SubAz",
                              "SubMv", "SubMr", "SubLm", "SubOf", "SubOt", "Mov", "Est", "Bt", "Im"}) {
    // The size test keeps a name that is nothing but a prefix from becoming empty: "Bt0" gives
    // "bt". Only one prefix goes, so "BtEstoque0" gives "estoque" and does not lose "Est" as well.
    if (nome.startsWith(QLatin1String(prefixo)) && nome.size() > int(qstrlen(prefixo))) {
      nome = nome.mid(int(qstrlen(prefixo)));
      break;
    }
  }
  return nome.toLower();
}

// The icon folders of the freedesktop data folders ($XDG_DATA_DIRS, or the
// usual ones), which some platforms (a virtual or no display) leave out.
void acrescentarPastasIcones() {
  // Starts from Qt's own list and appends to it, so the folders Qt already knows keep their
  // precedence.
  QStringList pastas = QIcon::themeSearchPaths();
  QString dados = qEnvironmentVariable("XDG_DATA_DIRS");
  if (dados.isEmpty()) dados = QStringLiteral("/usr/local/share:/usr/share");
  QStringList candidatas{QDir::homePath() + QStringLiteral("/.local/share/icons"),
                         QDir::homePath() + QStringLiteral("/.icons")};
  // Skipping empty parts matters: a doubled or trailing colon would otherwise add "/icons" at the
  // file system root as a candidate.
  for (const QString& d : dados.split(QLatin1Char(':'), Qt::SkipEmptyParts)) candidatas << d + QStringLiteral("/icons");
  for (const QString& c : candidatas)
    if (!pastas.contains(c) && QFileInfo(c).isDir()) pastas << c;
  QIcon::setThemeSearchPaths(pastas);
  // Icons the chosen theme lacks can then still come from hicolor; a fallback already set is left
  // alone.
  if (QIcon::fallbackThemeName().isEmpty()) QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
}

// The first installed theme of the usual ones, made the program's theme.
QString escolherTema() {
  // Has to come before the search below, which looks only in the folders listed by
  // QIcon::themeSearchPaths().
  acrescentarPastasIcones();
  const QString atual = QIcon::themeName();
  // A theme set by the platform is kept as it is. hicolor does not count as a choice, because it
  // is the shared fallback theme and holds few general icons.
  if (!atual.isEmpty() && atual != QLatin1String("hicolor")) return atual;
  // Themes form the outer loop, so their ranking outweighs the folder order: breeze in the last
  // folder still beats Adwaita in the first.
  for (const char* tema : {"breeze", "Adwaita", "oxygen", "Tango", "gnome"}) {
    for (const QString& pasta : QIcon::themeSearchPaths()) {
      // A theme folder may exist with just a few added icons; the index.theme file is what marks
      // an actual theme.
      if (QFileInfo::exists(pasta + QLatin1Char('/') + QLatin1String(tema) + QStringLiteral("/index.theme"))) {
        QIcon::setThemeName(QLatin1String(tema));
        return QLatin1String(tema);
      }
    }
  }
  return QString();
}

}  // namespace

// Walks the table from the top and splits the icon list of the first hit. "Bt32AzSaida1" becomes
// "saida" and gives "system-log-out", then "application-exit".
QStringList IconesPorSentido(const QString& nome) {
  const QString n = nucleo(nome);
  if (n.isEmpty()) return {};
  // The whole name, without its state digit, is compared too, because prefix removal can damage a
  // plain word: "Estado0" is cut to "ado" and "Image18" to "age18", yet "estado" and "image18"
  // still find their rows. This test asks for equality, not containment.
  QString inteiro = nome.toLower();
  if (inteiro.endsWith(QLatin1Char('0')) || inteiro.endsWith(QLatin1Char('1'))) inteiro.chop(1);
  for (const auto& s : kSentidos)
    if (n.contains(QLatin1String(s.chave)) || inteiro == QLatin1String(s.chave))
      return QString::fromLatin1(s.icones).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return {};
}

QString TemaIcones() {
  // The static runs the search once and keeps its result for the whole run, an empty one included,
  // so a theme installed or changed later does not alter the returned name.
  static const QString tema = escolherTema();
  return tema;
}

// Needs a running QGuiApplication, as all QPixmap work does. Both states of a button give the same
// icon, since the state digit is ignored in the lookup; the tile drawn for `realce` is what tells
// them apart.
QPixmap FiguraTema(const QString& nome, int lado, bool realce) {
  // Besides testing for a theme, this call sets up the search paths and theme name that the
  // lookups below depend on.
  if (TemaIcones().isEmpty()) return QPixmap();
  for (const QString& icone : IconesPorSentido(nome)) {
    if (!QIcon::hasThemeIcon(icone)) continue;
    const QPixmap desenho = QIcon::fromTheme(icone).pixmap(QSize(lado, lado));
    // An icon can be listed by the theme and still fail to render, in which case the next name
    // gets its turn.
    if (desenho.isNull()) continue;
    QPixmap figura(lado, lado);
    figura.fill(Qt::transparent);
    QPainter g(&figura);
    g.setRenderHint(QPainter::Antialiasing);
    if (realce) {
      g.setPen(QColor(31, 111, 209, 160));
      g.setBrush(QColor(31, 111, 209, 45));
      // The half-pixel inset centres the one-pixel outline on the edge pixels: for lado 32 the
      // rectangle runs from 0.5 to 31.5 and is not clipped.
      g.drawRoundedRect(QRectF(0.5, 0.5, lado - 1, lado - 1), lado / 6.0, lado / 6.0);
    }
    // QIcon may return a pixmap smaller than requested, or one with more device pixels on a scaled
    // display, so centring uses the logical size. A 22-pixel icon in a 32-pixel square is drawn at
    // (32 - 22) / 2 = 5.
    const QSize tamanho = desenho.deviceIndependentSize().toSize();
    g.drawPixmap((lado - tamanho.width()) / 2, (lado - tamanho.height()) / 2, desenho);
    return figura;
  }
  return QPixmap();
}

// The name is used whole, state digit included, so the resting and hover pictures are separate
// files. The picture comes back at its own size; scaling is left to the caller.
QPixmap FiguraDoUsuario(const QString& pastaPrograma, const QString& nome) {
  // An empty folder would make QDir resolve "bmp/" against the current working directory.
  if (pastaPrograma.isEmpty() || nome.isEmpty()) return QPixmap();
  const QString base = QDir(pastaPrograma).filePath(QStringLiteral("bmp/") + nome);
  for (const char* extensao : {".png", ".bmp", ".jpg"}) {
    const QString arquivo = base + QLatin1String(extensao);
    if (QFileInfo::exists(arquivo)) {
      QPixmap figura(arquivo);
      // A file that exists but cannot be decoded does not end the search: a broken .png still lets
      // the .bmp be tried.
      if (!figura.isNull()) return figura;
    }
  }
  return QPixmap();
}

QPixmap FiguraModulo(const QString& pastaPrograma, int indice, int lado) {
  // By catalogue position: stock, register, counter, workshop, restaurant,
  // fuel, optical, dental, pharmacy, finance, NF-e, SPED, Sintegra, SPED
  // PIS/COFINS, reports, charts, organizer, CRM, tickets, restaurant (other
  // edition), production, union, rental and PAF.
  static const char* const sentidos[] = {
      "moduloestoque",  "modulocaixa",       "balcao",           "modulooficina",   "modulomelvora",
      "combustivel",    "modulootica",       "cliente",          "produto",         "modulofinanceiro",
      "doc",            "modulopisecofins",  "modulopisecofins", "modulopisecofins", "modulorelatorios",
      "modulorelatorios", "ocorrencia",      "cliente",          "ocorrencia",      "modulomelvora",
      "kit",            "empresa",           "contagem",         "modulocaixa"};
  QPixmap figura = FiguraDoUsuario(pastaPrograma, QStringLiteral("modulo%1").arg(indice));
  // Keeping the proportions means a picture that is not square does not fill the square: 64 by 32
  // with lado 32 comes back as 32 by 16.
  if (!figura.isNull()) return figura.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // Both bounds are checked before indexing. The table has 24 entries, so 0 to 23 are valid, and
  // -1 or 24 falls back to the utilities meaning.
  const char* sentido = indice >= 0 && indice < int(std::size(sentidos)) ? sentidos[indice] : "moduloutilitarios";
  // Each entry of the table above must match a key of kSentidos, since it is looked up like a
  // button name: position 6 gives "modulootica" and so "zoom-in". The result is null when the
  // theme lacks the icon.
  return FiguraTema(QString::fromLatin1(sentido), lado, false);
}
