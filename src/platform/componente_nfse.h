// The Windows side of the NFS-e signing component there: the .NET framework
// found in the registry, the Windows folder, the component's files
// (NfseUtil.dll, NfseUtil.tlb) and their registration with RegSvcs.exe
// through cmd.exe. Here the component is part of the program (NfseUtil), so
// this stand-in reports a framework and the files present and runs nothing;
// the NFS-e form keeps its checks and messages over it.
#pragma once

#include <QString>

namespace ComponenteNfse {

// The highest framework version found ("v1.0.3705" ... "v3.5"); here always
// "v3.5", the component being the program's own.
QString VersaoFramework();
// The folder the framework path is proposed under (the Windows folder there).
QString PastaWindows();
// Whether a file of the component is in the program folder: always, here.
bool ArquivoPresente(const QString& pastaPrograma, const QString& nome);
// The registration of the component ("/u /quiet", then "/quiet"): nothing to
// run here. Returns true.
bool Registrar(const QString& caminhoFramework, const QString& parametros);

}  // namespace ComponenteNfse
