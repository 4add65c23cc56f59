// A sprite times its tint.
precision mediump float;
uniform sampler2D sampler;
varying mediump vec4 colorVarying;
varying mediump vec2 texCoordv;

void main() {
  gl_FragColor = texture2D(sampler, texCoordv) * colorVarying;
}
