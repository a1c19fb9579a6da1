#include "nfe/servicos/nfe_danfe.h"

#include <QDir>

#include "nfe/regras/nfe_texto.h"
#include "nfe/servicos/nfe_componente.h"

TVnlNFeDANFEClass::~TVnlNFeDANFEClass() { SetVnlNFe(nullptr); }

void TVnlNFeDANFEClass::SetVnlNFe(TVnlNFe* componente) {
  if (componente == m_vnlNFe) return;
  TVnlNFe* anterior = m_vnlNFe;
  m_vnlNFe = componente;
  if (anterior && anterior->DANFE() == this) anterior->SetDANFE(nullptr);
  if (componente && componente->DANFE() != this) componente->SetDANFE(this);
}

void TVnlNFeDANFEClass::Imprimir(const TNFe*) { throw EVnlNFeException(QStringLiteral("Imprimir")); }

void TVnlNFeDANFEClass::ImprimirPDF(const TNFe*) { throw EVnlNFeException(QStringLiteral("ImprimirPDF")); }

QString TVnlNFeDANFEClass::PathPDF() {
  if (m_pathPDF.trimmed().isEmpty() && m_vnlNFe) m_pathPDF = m_vnlNFe->Configuracoes.Geral.GetPathSalvar();
  const QString pasta = m_pathPDF.trimmed();
  if (!pasta.isEmpty() && !QDir(pasta).exists()) QDir().mkpath(pasta);
  return IncluiBarraFinal(m_pathPDF);
}

std::vector<const TNFe*> TVnlNFeDANFEClass::NotasParaImprimir(const TNFe* nfe) const {
  if (nfe) return {nfe};
  std::vector<const TNFe*> r;
  if (m_vnlNFe)
    for (int i = 0; i < m_vnlNFe->NotasFiscais.Count(); ++i) r.push_back(&m_vnlNFe->NotasFiscais.Items(i).NFe);
  return r;
}
